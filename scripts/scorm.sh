#!/usr/bin/env bash
# See the usage below.
set -euo pipefail
usage="Usage: scripts/scorm.sh [--aufgaben LIST | --stufe L --saat S --anzahl N]
                        [--meisterschaft PERCENT] OUT.zip
Writes a SCORM 1.2 package of a practice set for a learning platform (Moodle's activity
\"SCORM package\", mebis), as the page's \"Paket für die Lernplattform\" saves it: the page
the repository carries (dist/rechenmaschine.html) with the set built in. Without a set, the
six exercises; LIST as a link writes it, \"347*26,84:12\". With a mastery score the set is
passed or failed by it, else completed. Installs what is missing and builds the tool first."
set_args=(--sechs)
mastery=-1
out=
while (($#)); do
    case "$1" in
    --aufgaben) (($# >= 2)) || { echo "$usage" >&2; exit 2; }; set_args=(--aufgaben "$2"); shift 2 ;;
    --stufe | --saat | --anzahl)
        (($# >= 2)) || { echo "$usage" >&2; exit 2; }
        declare "level_${1#--}=$2"
        set_args=(--stufe)
        shift 2 ;;
    --meisterschaft) (($# >= 2)) || { echo "$usage" >&2; exit 2; }; mastery=$2; shift 2 ;;
    -h | --help) echo "$usage"; exit 0 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) [[ -z "$out" ]] || { echo "$usage" >&2; exit 2; }; out=$1; shift ;;
    esac
done
[[ -n "$out" ]] || { echo "$usage" >&2; exit 2; }
if [[ "${set_args[0]}" == --stufe ]]; then
    set_args=(--stufe "${level_stufe:-}" "${level_saat:-}" "${level_anzahl:-}")
fi
out=$(realpath -m "$out")
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target scorm_paket >/dev/null
build/release/web/scorm_paket dist/rechenmaschine.html "$out" "$mastery" "${set_args[@]}"
