#!/bin/sh
# Sets up padcalc and builds the whole tree (what scripts/setup.sh built is reused), then runs the
# whole test suite. With an argument, builds into that folder with the CMake options that follow
# (the CI uses this for the sanitizer build).
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
[ $# -gt 0 ] && shift
./scripts/setup.sh "$BUILD_DIR" "$@"
cmake --build "$BUILD_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
