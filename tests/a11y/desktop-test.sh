#!/bin/sh
# Runs one of the tests that need a desktop session, NAME.py beside this script,
# against the program named in KESTALUHR_PROGRAM: in an Xvfb and a session bus of its
# own, beside the user's own screen reader (beside-own-orca.sh). The tests are Python
# on Debian's pyatspi, so /usr/bin/python3; each fails when a tool it needs is missing.
# CTest runs them against the build tree's program, the autopkgtest
# (debian/tests/desktop-session) against the installed one.
# The accessibility bus launcher is an X client that leaves at once, and Xvfb resets
# when its last client leaves, refusing the program that connects in that moment:
# hence -noreset. FIRST_DISPLAY is where the search for a free display starts, away
# from other tests running at the same time.
# Usage: desktop-test.sh NAME [FIRST_DISPLAY]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$here/../../tools"
exec "$here/beside-own-orca.sh" \
  "$here/../../tools/xserver-run.sh" --first "${2:-99}" --noreset \
  dbus-run-session -- /usr/bin/python3 "$here/$1.py"
