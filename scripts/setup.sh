#!/bin/sh
# Installs the Debian packages one purpose needs, and nothing when all of them are
# present, so that a second `make run` or `make test` starts building at once.
# Usage: setup.sh run    building and running the clock
#        setup.sh test   that, and everything the tests and the package check use
# apt's and dpkg's chatter goes to build/setup.log, shown only when something fails.
set -eu
cd "$(dirname "$0")/.."

# Building and running: the compiler and build tools, Qt's development files (with
# libxkbcommon's, which Qt's CMake files look for), Qt's German texts, the font the
# window was laid out in, and xdpyinfo for the display check.
run_packages="
  g++ make cmake ninja-build
  qt6-base-dev libxkbcommon-dev qt6-qpa-plugins libgl-dev
  qt6-translations-l10n
  fonts-liberation2 fontconfig
  x11-utils
"

# The tests: their X server and window manager, the input they send, the tracers,
# the package tools, and a desktop's accessibility and Wayland parts.
test_packages="$run_packages
  xvfb xauth xdotool openbox wmctrl
  strace valgrind
  dpkg-dev lintian desktop-file-utils appstream
  dbus at-spi2-core python3-pyatspi orca
  weston qt6-wayland
"

case "${1:-}" in
  run)  packages=$run_packages;  why="to build and run the clock" ;;
  test) packages=$test_packages; why="to build the clock and run its tests" ;;
  *)    echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=""
count=0
for p in $packages; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing="$missing $p"
    count=$((count + 1))
  fi
done

if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  mkdir -p build
  log=build/setup.log
  echo "setup: installing $count Debian packages $why (with their dependencies; output in $log):$missing"
  start=$(date +%s)
  # sudo resets the environment, so the front end is passed through env.
  if ! { $sudo apt-get update &&
         $sudo env DEBIAN_FRONTEND=noninteractive \
           apt-get install -y --no-install-recommends $missing; } >"$log" 2>&1; then
    echo "setup: installing failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    echo "setup: the whole output is in $log" >&2
    exit 1
  fi
  echo "setup: done in $(( $(date +%s) - start )) s"
fi

# A cold fontconfig cache makes every start of a Qt program about ten times slower;
# fc-cache only writes what is missing, so this is quick once the cache is warm.
fc-cache >/dev/null 2>&1 || true
