#!/bin/sh
# Runs a command in a process namespace of its own, beside a screen reader that the
# user may be running: Orca refuses to start while another Orca of the same user runs
# (it looks for one by name), and the user's own must never be stopped or replaced.
# A stand-in named orca runs out here for the whole run, so that every run shows that
# the command does not see it. Not root: a user namespace makes the namespaces. Where
# no namespace can be made (some build chroots), the command runs as it is, as long as
# no Orca but the stand-in is there to meet.
# Usage: beside-own-orca.sh COMMAND...
set -eu
user=
[ "$(id -u)" -eq 0 ] || user="--user --map-root-user"
# shellcheck disable=SC2086
if ! unshare $user --pid --fork --mount-proc true 2>/dev/null; then
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "an Orca of this user runs, and no process namespace can be made to run beside it" >&2
    exit 1
  fi
  echo "no process namespace can be made here; no other Orca runs, so the test runs as it is" >&2
  exec "$@"
fi

standin_dir=$(mktemp -d)
cp "$(command -v sleep)" "$standin_dir/orca"
"$standin_dir/orca" 3600 &
standin=$!
trap 'kill $standin 2>/dev/null; rm -rf "$standin_dir"' EXIT
pgrep -u "$(id -u)" -x orca >/dev/null || { echo "the stand-in for the user's Orca did not start" >&2; exit 1; }

status=0
# The command is not the namespace's first process, which would ignore the signal
# that Xvfb sends xvfb-run when it is ready.
# shellcheck disable=SC2086
unshare $user --pid --fork --mount-proc --kill-child sh -c '"$@" & wait $!' sh "$@" || status=$?
kill -0 $standin 2>/dev/null || { echo "the user's Orca (its stand-in) did not survive the test" >&2; exit 1; }
exit $status
