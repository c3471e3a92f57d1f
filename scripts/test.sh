#!/bin/sh
# Sets up and builds padcalc, then runs the whole test suite. With an argument, builds into that
# folder with the CMake options that follow (the CI uses this for the sanitizer build).
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
[ $# -gt 0 ] && shift
./scripts/setup.sh "$BUILD_DIR" "$@"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
