#!/bin/sh
# Builds padcalc's web page into BUILD_DIR/web (build/ unless given) and serves it on localhost.
#   ./scripts/web.sh [--no-serve] [--no-engine-build] [--port N] [BUILD_DIR]
# The page runs padtool's engine compiled to WebAssembly: the module and the .wasm beside it are
# taken from $PADCALC_WASM_ENGINE (default BUILD_DIR-wasm/web/padtool-engine.js, as the
# WebAssembly build leaves it). When that default is missing, scripts/wasm-build.sh builds it
# first (a few minutes; it also holds that build's padtool against the native one).
# --no-engine-build (the browser tests) takes the engine only if it is there, and otherwise makes
# a development page whose figures are fixtures made by the native padtool for the browser tests'
# requests. --no-serve only builds the page.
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

rm -rf "$OUT"
mkdir -p "$OUT"
cp -R web/index.html web/style.css web/icon.svg web/js "$OUT/"
if [ -f "$ENGINE" ]; then
  mkdir -p "$OUT/engine"
  cp "$ENGINE" "$OUT/engine/padtool-engine.js"
  cp "${ENGINE%.js}.wasm" "$OUT/engine/padtool-engine.wasm"
  printf '{"engine":"wasm","module":"engine/padtool-engine.js","wasm":"engine/padtool-engine.wasm"}\n' > "$OUT/engine-config.json"
  echo "web page with the WebAssembly engine in $OUT" >&2
else
  command -v node >/dev/null 2>&1 || { echo "web.sh: the development fixtures need node (apt-get install nodejs)" >&2; exit 1; }
  [ -x "$BUILD_DIR/padtool/padtool" ] || ./scripts/setup.sh "$BUILD_DIR"
  node tests/browser/fixtures.mjs "$BUILD_DIR/padtool/padtool" "$OUT/fixtures.json" >&2
  printf '{"engine":"fixtures","fixtures":"fixtures.json"}\n' > "$OUT/engine-config.json"
  echo "development page (no WebAssembly engine at $ENGINE: fixtures only) in $OUT" >&2
fi

[ "$SERVE" -eq 1 ] || exit 0
echo "padcalc's page: http://127.0.0.1:$PORT/ (Ctrl-C stops the server)"
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$OUT"
