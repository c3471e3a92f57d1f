#!/bin/sh
# Builds the fuzzers (tests/fuzz) with clang's libFuzzer into build-fuzz and runs each for a
# bounded time from its seeds, for CI:
#   scripts/fuzz.sh [SECONDS [DOOR...]]     (30 seconds each; doors: batch request number keys touchstone)
# Inputs longer than 4096 bytes are not tried, so that a run stays short. New inputs that reach
# further go to build-fuzz/corpus/DOOR, never into the seeds in the repository. An input that
# crashes, leaks, or breaks a door's promise fails the run, and so does one that takes longer than
# 25 seconds or more than 2 GB: it is kept as build-fuzz/artifacts/DOOR-crash-... (or -timeout-,
# -oom-, -leak-) and named here, to be run again with build-fuzz/tests/fuzz/fuzz_DOOR FILE.
# With FUZZ_RUNS=N in the environment each door instead runs N inputs from a fixed seed
# (FUZZ_SEED, default 1): the same inputs on every machine, so that CI finds what a developer
# finds and a change, not chance, turns it red.
# Like scripts/setup.sh it installs the packages that are missing, or prints the line to run.
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-30}"
if [ -n "${FUZZ_RUNS:-}" ]; then
  bound="-runs=$FUZZ_RUNS -seed=${FUZZ_SEED:-1}"
else
  bound="-max_total_time=$SECONDS_EACH"
fi
[ $# -gt 0 ] && shift
DOORS="${*:-batch request number keys touchstone}"
BUILD_DIR=build-fuzz

./scripts/install-missing.sh clang libclang-rt-14-dev cmake ninja-build pkg-config \
  libncurses-dev libcli11-dev nlohmann-json3-dev libfmt-dev

# Line tables (-g1) are all a crash's stack trace needs; full debug information only slows the
# build.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_COMPILER=clang++ -DPADCALC_FUZZ=ON -DPADCALC_BUILD_TESTS=OFF \
  -DPADCALC_BUILD_BENCH=OFF -DPADCALC_BUILD_PYTHON=OFF >/dev/null
targets=""
for door in $DOORS; do targets="$targets fuzz_$door"; done
# shellcheck disable=SC2086  # one target a word
cmake --build "$BUILD_DIR" --target $targets

# The doors are fuzzed side by side, each by a process of its own (a fuzzer runs on one core),
# and each door's result is read when its run ends.
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
for door in $DOORS; do
  corpus="$BUILD_DIR/corpus/$door"
  mkdir -p "$corpus"
  echo "fuzzing $door ($bound)" >&2
  # shellcheck disable=SC2086  # the bound is one or two options
  "$BUILD_DIR/tests/fuzz/fuzz_$door" "$corpus" "tests/fuzz/$door/corpus" \
    -max_len=4096 $bound -timeout=25 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/$door-" -print_final_stats=1 \
    >"$BUILD_DIR/fuzz-$door.log" 2>&1 &
  eval "run_$door=\$!"
done
failed=""
run=""
for door in $DOORS; do
  eval "run=\$run_$door"
  if ! wait "$run"; then
    tail -n 40 "$BUILD_DIR/fuzz-$door.log" >&2
    failed="$failed $door"
  fi
done
if [ -n "$failed" ]; then
  echo "fuzzing found inputs that fail:$failed" >&2
  ls -l "$BUILD_DIR/artifacts" >&2
  exit 1
fi
echo "fuzzing found nothing:$DOORS" >&2
