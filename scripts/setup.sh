#!/usr/bin/env bash
# Installs the Debian packages a task needs, and nothing when all are there.
set -euo pipefail
usage="Usage: scripts/setup.sh [--web | --package | --tests] [--missing]
Installs the Debian packages that building and starting the program needs (as root, or with
sudo), and nothing when all are there.
  --web       also those of the web edition (emscripten, node, the font tools)
  --package   also those of the Debian package (dpkg-dev, file)
  --tests     also those of every test: the browsers, the screen reader, the sanitizers' and
              the fuzzer's compiler, the virtual displays (about 350 packages, 400 MB to
              download, 2 GB of disk), and the SCORM run-time the tests play a learning
              platform with (scorm-again, from the npm registry, into build/npm)
  --missing   only print the packages that are missing, one line, and install nothing"
kind=
missing_only=
for arg in "$@"; do
    case "$arg" in
    --web | --package | --tests) kind=$arg ;;
    --missing) missing_only=1 ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
done

# xvfb and xauth give xvfb-run, which the program names where it finds no display.
packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev qt6-qpa-plugins fonts-liberation2
    libgtest-dev xvfb xauth
)
if [[ "$kind" == "--web" || "$kind" == "--tests" ]]; then
    packages+=(emscripten nodejs googletest python3 python3-fonttools python3-brotli)
fi
if [[ "$kind" == "--package" ]]; then
    packages+=(dpkg-dev file)
fi
if [[ "$kind" == "--tests" ]]; then
    packages+=(
        chromium chromium-driver python3-selenium python3-numpy firefox-esr python3-websocket
        webkit2gtk-driver
        xdotool imagemagick dbus at-spi2-core python3-pyatspi
        orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
        clang libclang-rt-dev gcovr strace x11-xkb-utils flake8 shellcheck
        desktop-file-utils appstream dpkg-dev file lintian ca-certificates poppler-utils
        weston qt6-wayland
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [[ -n "$missing_only" ]]; then
    echo "${missing[*]}"
    exit 0
fi

# The learning platform's side in the tests: scorm-again's SCORM 1.2 run-time, from the npm
# registry (no npm needed), checked against the hash the registry publishes for it.
fetch_scorm_runtime() {
    local dir
    dir="$(dirname "$0")/../build/npm/scorm-again-3.4.3"
    [[ -f "$dir/scorm12.min.js" ]] && return
    mkdir -p "$dir"
    python3 - "$dir" <<'PY'
import base64, hashlib, io, sys, tarfile, urllib.request
url = "https://registry.npmjs.org/scorm-again/-/scorm-again-3.4.3.tgz"
want = "Zbe+7ArMUbT1lVnqYxsbGRfI9JD9JVqEPzZLQdk0nfNmcDYJ404rMO9nbkQ0Hzwux5uACF9zKsvc29Q/ZzMOdg=="
data = urllib.request.urlopen(url, timeout=60).read()
if base64.b64encode(hashlib.sha512(data).digest()).decode() != want:
    sys.exit(f"setup.sh: {url} is not the package its registry describes")
with tarfile.open(fileobj=io.BytesIO(data)) as tar:
    for name in ("dist/scorm12.min.js", "LICENSE"):
        with open(f"{sys.argv[1]}/{name.split('/')[-1]}", "wb") as out:
            out.write(tar.extractfile(f"package/{name}").read())
PY
}

if ((${#missing[@]} == 0)); then
    [[ "$kind" != "--tests" ]] || fetch_scorm_runtime
    exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "setup.sh: installing ${missing[*]} needs root: run this as root, or install sudo first." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
[[ "$kind" != "--tests" ]] || fetch_scorm_runtime
