#!/bin/sh
# Runs every request of a table through two padtool programs and compares their outputs and
# exit statuses byte for byte. Usage: compare_builds.sh REFERENCE_PADTOOL PADTOOL TABLE
reference=$1 candidate=$2 table=$3
failures=0
while IFS= read -r request; do
  case $request in '#'* | '') continue ;; esac
  # shellcheck disable=SC2086  # the request is split into its arguments on purpose
  expected=$("$reference" $request 2>&1; echo "status $?")
  # shellcheck disable=SC2086
  actual=$("$candidate" $request 2>&1; echo "status $?")
  if [ "$expected" != "$actual" ]; then
    echo "padtool $request: the outputs differ"
    printf '%s\n' "$expected" > expected.txt
    printf '%s\n' "$actual" > actual.txt
    diff expected.txt actual.txt | head -20
    failures=$((failures + 1))
  fi
done < "$table"
echo "$failures requests differ"
[ "$failures" -eq 0 ]
