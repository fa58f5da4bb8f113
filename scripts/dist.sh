#!/usr/bin/env bash
# See the usage below.
set -euo pipefail
usage="Usage: scripts/dist.sh [--check]
Installs what is missing, builds the web edition (preset wasm) and copies its one file to
dist/rechenmaschine.html, the page the repository carries for teachers to download.
With --check, builds nothing: compares the built one file with the carried one and fails
when they differ, unless other versions of the tools that shape the page built it (the
page names them in its generator line); then it says so, compares nothing and ends with
77, which the test suite counts as skipped."
check=0
case "${1:-}" in
"") ;;
--check) check=1 ;;
-h | --help) echo "$usage"; exit 0 ;;
*) echo "$usage" >&2; exit 2 ;;
esac
(($# <= 1)) || { echo "$usage" >&2; exit 2; }
cd "$(dirname "$0")/.."
built=build/wasm/web/rechenmaschine.html
carried=dist/rechenmaschine.html

if ((check == 0)); then
    scripts/setup.sh --web
    cmake --preset wasm >/dev/null
    cmake --build --preset wasm
    mkdir -p dist
    cp "$built" "$carried"
    echo "$carried: $(wc -c <"$carried") bytes"
    exit 0
fi

tools() { grep -o '<meta name="generator" content="[^"]*"' "$1" | sed 's/.*content="//; s/"$//'; }
[[ -f "$built" ]] || { echo "FAIL: $built is not built"; exit 1; }
[[ -f "$carried" ]] || { echo "FAIL: $carried is missing; make it with: scripts/dist.sh"; exit 1; }
if [[ "$(tools "$built")" != "$(tools "$carried")" ]]; then
    echo "not compared: $carried was built by $(tools "$carried"),"
    echo "this build by $(tools "$built")"
    exit 77
fi
if ! cmp -s "$built" "$carried"; then
    echo "FAIL: $carried differs from the page this tree builds; refresh it with: scripts/dist.sh"
    exit 1
fi
echo "$carried is the page this tree builds ($(tools "$built"))"
