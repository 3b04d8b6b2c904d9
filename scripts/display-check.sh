#!/bin/sh
# Tells at once, before anything is installed or built, when there is no X display to
# show the clock on. xdpyinfo asks the server itself once it is installed; before that
# a local display is recognised by its socket.
set -eu
fail() {
  echo "make run: no X display to show the clock on (DISPLAY='${DISPLAY:-}'); start it from a desktop session." >&2
  exit 1
}
[ -n "${DISPLAY:-}" ] || fail
if command -v xdpyinfo >/dev/null 2>&1; then
  xdpyinfo >/dev/null 2>&1 || fail
else
  case $DISPLAY in
    :*) number=${DISPLAY#:}; number=${number%%.*}
        [ -S "/tmp/.X11-unix/X$number" ] || fail ;;
  esac
fi
