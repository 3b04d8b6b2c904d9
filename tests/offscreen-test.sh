#!/bin/sh
# Runs one test program on Qt's offscreen platform, without the warning that platform
# prints whenever a window's size limits change ("This plugin does not support
# propagateSizeHints()"): Qt 6.4's offscreen windows have no window manager to pass them
# to, and a failing run would bury its failure under hundreds of them. Everything else
# the test prints passes, and its exit status is the test's.
# With KESTALUHR_TEST_PART=I/N only every N-th of its test functions runs, from the I-th
# on (1 to N), so that the N parts of a slow program run side by side and together run
# every function once.
# Usage: offscreen-test.sh TEST [ARGUMENTS...]
set -u
test=$1
shift
if [ -n "${KESTALUHR_TEST_PART:-}" ]; then
  part=${KESTALUHR_TEST_PART%/*} parts=${KESTALUHR_TEST_PART#*/}
  functions=$("$test" -functions | sed -n 's/()$//p' | awk -v part="$part" -v parts="$parts" 'NR % parts == part % parts')
  [ -n "$functions" ] || { echo "offscreen-test: no test functions in part $KESTALUHR_TEST_PART" >&2; exit 1; }
  # shellcheck disable=SC2086
  set -- "$@" $functions
fi
status=$(mktemp)
trap 'rm -f "$status"' EXIT
{ "$test" "$@" 2>&1; echo $? >"$status"; } | grep -v -F 'This plugin does not support propagateSizeHints()'
exit "$(cat "$status")"
