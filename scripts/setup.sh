#!/bin/sh
# Installs the build packages that are missing (Debian/Ubuntu), then configures and builds
# padcalc in ./build (or in the folder given as $1, with extra CMake options after it).
set -eu
cd "$(dirname "$0")/.."

PACKAGES="g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev \
libbenchmark-dev libvterm-dev libcli11-dev nlohmann-json3-dev ngspice dpkg-dev man-db lintian \
gnuplot-nox python3-scikit-rf python3-pandas python3-matplotlib python3-dev pybind11-dev \
python3-numpy python3-pytest chromium nodejs imagemagick librsvg2-bin"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# npm comes with some builds of Node.js and as a package of its own with Debian's.
command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
  elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "padcalc needs these packages; as root, run:" >&2
    echo "  apt-get update && apt-get install -y$missing" >&2
    exit 1
  fi
  echo "Installing:$missing" >&2
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing >/dev/null
fi

BUILD_DIR="${1:-build}"
[ $# -gt 0 ] && shift
cmake -S . -B "$BUILD_DIR" -G Ninja "$@" >/dev/null
cmake --build "$BUILD_DIR"
