#!/bin/sh
# Installs the build packages that are missing (Debian/Ubuntu), then configures ./build (or the
# folder given as $1, with extra CMake options after it) and builds what runs there: padcalc,
# padtool and the Python module. scripts/test.sh builds the rest (the tests, the benchmark, the
# manuals) in the same folder.
set -eu
cd "$(dirname "$0")/.."

PACKAGES="g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev \
libbenchmark-dev libeigen3-dev libvterm-dev libcli11-dev nlohmann-json3-dev libfmt-dev ngspice dpkg-dev man-db lintian \
gnuplot-nox python3-scikit-rf python3-pandas python3-matplotlib python3-dev pybind11-dev \
python3-numpy python3-pytest chromium nodejs imagemagick librsvg2-bin"

# npm comes with some builds of Node.js and as a package of its own with Debian's.
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
./scripts/install-missing.sh $PACKAGES

BUILD_DIR="${1:-build}"
[ $# -gt 0 ] && shift
cmake -S . -B "$BUILD_DIR" -G Ninja "$@" >/dev/null
cmake --build "$BUILD_DIR" --target programs
