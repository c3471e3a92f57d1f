#!/bin/sh
# Builds padcalc for another Debian architecture with Debian's cross toolchain and runs the test
# suite under qemu user emulation:
#   scripts/cross-test.sh arm64 [--groups GROUP,...] [BUILD_DIR [CMAKE_OPTIONS...]]
# (BUILD_DIR: build-arm64). With --groups, only those groups of test programs are built and run
# (tests/CMakeLists.txt names them: calculator, padtool_core); CI runs the core this way, since
# emulation costs some ten times the native run. Like scripts/setup.sh it installs the packages
# that are missing (the target's libraries through Debian multiarch), as root or through sudo,
# or prints the line to run and stops.
set -eu
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/cross-test.sh arm64 [--groups GROUP,...] [BUILD_DIR [CMAKE_OPTIONS...]]" >&2
  exit 2
}
case "${1:-}" in
  arm64) ;;
  *) usage ;;
esac
ARCH="$1"
shift
TEST_GROUPS=""
if [ "${1:-}" = "--groups" ]; then
  [ $# -ge 2 ] || usage
  TEST_GROUPS="$(echo "$2" | tr ',' ' ')"
  shift 2
fi
BUILD_DIR="${1:-build-$ARCH}"
[ $# -gt 0 ] && shift

# The build machine's side: the cross compiler, the emulator, the build tools, the header-only
# libraries and the programs some tests call. The target's side: the libraries padcalc links.
./scripts/install-missing.sh crossbuild-essential-"$ARCH" qemu-user cmake ninja-build \
  pkg-config libcli11-dev nlohmann-json3-dev libfmt-dev:"$ARCH" ngspice gnuplot-nox python3-scikit-rf man-db \
  libncurses-dev:"$ARCH" libgtest-dev:"$ARCH" libgmock-dev:"$ARCH" libvterm-dev:"$ARCH" \
  libstdc++6:"$ARCH"

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/$ARCH-linux-gnu.cmake" \
  -DPADCALC_BUILD_BENCH=OFF "$@" >/dev/null
if [ -z "$TEST_GROUPS" ]; then
  cmake --build "$BUILD_DIR"
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
  exit 0
fi
targets=""
labels=""
for group in $TEST_GROUPS; do
  targets="$targets test_group_$group"
  labels="${labels:+$labels|}$group"
done
# shellcheck disable=SC2086  # one argument per target
cmake --build "$BUILD_DIR" --target $targets
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" -L "^($labels)\$"
