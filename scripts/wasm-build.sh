#!/bin/sh
# Builds the engine (the numeric core, design, analysis and padtool's libraries) and padtool as
# WebAssembly with Debian's emscripten, then runs that padtool under Node.js on a table of
# requests of every command and requires the native padtool's output, byte for byte:
#   scripts/wasm-build.sh [BUILD_DIR [NATIVE_BUILD_DIR [CMAKE_OPTIONS...]]]
# (build-wasm and build). The native padtool is built first if that folder has none. Like
# scripts/setup.sh it installs the packages that are missing, or prints the line to run.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build-wasm}"
[ $# -gt 0 ] && shift
NATIVE_DIR="${1:-build}"
[ $# -gt 0 ] && shift
case "$NATIVE_DIR" in
  /*) ;;
  *) NATIVE_DIR="$PWD/$NATIVE_DIR" ;;
esac

./scripts/install-missing.sh emscripten nodejs node-acorn cmake ninja-build esbuild

# em++'s optimizer runs on Node.js and needs acorn, which Debian installs as a Node.js package.
NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH

if [ ! -f "$NATIVE_DIR/build.ninja" ]; then
  ./scripts/setup.sh "$NATIVE_DIR"
fi
cmake --build "$NATIVE_DIR" --target padtool

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/wasm32-emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DPADCALC_NATIVE_PADTOOL="$NATIVE_DIR/padtool/padtool" "$@" >/dev/null
cmake --build "$BUILD_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure
