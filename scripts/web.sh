#!/bin/sh
# Builds padcalc's web page into BUILD_DIR/web (build/ unless given) and serves it on localhost.
#   ./scripts/web.sh [--no-serve] [--no-engine-build] [--port N] [BUILD_DIR]
# The page runs padtool's engine compiled to WebAssembly: the module and the .wasm beside it are
# taken from $PADCALC_WASM_ENGINE (default BUILD_DIR-wasm/web/padtool-engine.js, as the
# WebAssembly build leaves it). When that default is missing, scripts/wasm-build.sh builds it
# first (a few minutes; it also holds that build's padtool against the native one).
# --no-engine-build (the browser tests) takes the engine only if it is there and stops otherwise.
# --no-serve only builds the page. BUILD_DIR/web/padtool.html is the page in one file, which works
# opened from the disk.
set -eu
cd "$(dirname "$0")/.."

SERVE=1
BUILD_ENGINE=1
PORT=8021
BUILD_DIR=build
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) SERVE=0 ;;
    --no-engine-build) BUILD_ENGINE=0 ;;
    --port) PORT="$2"; shift ;;
    *) BUILD_DIR="$1" ;;
  esac
  shift
done
OUT="$BUILD_DIR/web"
ENGINE="${PADCALC_WASM_ENGINE:-$BUILD_DIR-wasm/web/padtool-engine.js}"

if [ ! -f "$ENGINE" ] && [ -z "${PADCALC_WASM_ENGINE:-}" ] && [ "$BUILD_ENGINE" -eq 1 ]; then
  echo "web.sh: building padtool's engine for WebAssembly into $BUILD_DIR-wasm (a few minutes)" >&2
  ./scripts/wasm-build.sh "$BUILD_DIR-wasm" "$BUILD_DIR"
fi

if [ ! -f "$ENGINE" ]; then
  echo "web.sh: no WebAssembly engine at $ENGINE (scripts/wasm-build.sh builds it)" >&2
  exit 1
fi
rm -rf "$OUT"
mkdir -p "$OUT/engine"
cp -R web/index.html web/style.css web/icon.svg web/js "$OUT/"
cp "$ENGINE" "$OUT/engine/padtool-engine.js"
cp "${ENGINE%.js}.wasm" "$OUT/engine/padtool-engine.wasm"
# The page as one file, which works opened from the disk (web/single_file.py bundles it with esbuild).
./scripts/install-missing.sh esbuild python3
python3 web/single_file.py "$OUT" "$OUT/padtool.html"
echo "web page in $OUT (opened from the disk: $OUT/padtool.html)" >&2

[ "$SERVE" -eq 1 ] || exit 0
echo "padcalc's page: http://127.0.0.1:$PORT/ (Ctrl-C stops the server)"
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$OUT"
