#!/bin/sh
# Sets up and builds padcalc, then starts the calculator.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh build >&2
exec ./build/padcalc
