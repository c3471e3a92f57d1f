#!/bin/sh
# The page's browser tests: installs playwright-core from the lock file when it is missing, builds
# the page into BUILD_DIR/web with the WebAssembly engine (scripts/wasm-build.sh builds it), then
# drives Debian's chromium through it. Screenshots are kept in
# BUILD_DIR/web-artefacts.
#   tests/browser/run.sh BUILD_DIR [node --test options...]
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
BUILD_DIR="$(cd "$1" && pwd)"
shift
if [ ! -f "$HERE/node_modules/.package-lock.json" ] || [ "$HERE/package-lock.json" -nt "$HERE/node_modules/.package-lock.json" ]; then
  npm ci --prefix "$HERE" --no-audit --no-fund --loglevel=error
fi
"$HERE/../../scripts/web.sh" --no-serve --no-engine-build "$BUILD_DIR"
cd "$HERE"
PADCALC_WEB_ROOT="$BUILD_DIR/web" PADCALC_PADTOOL="$BUILD_DIR/padtool/padtool" \
PADCALC_ARTEFACTS="$BUILD_DIR/web-artefacts" exec node --test "$@" page.test.mjs
