#!/bin/sh
# Installs the Debian packages one purpose needs, and nothing when all of them are
# present, so that a second `make run` or `make test` starts building at once.
# Usage: setup.sh [--print] run|package|test|fresh
#   run      building and running the clock (also make install)
#   package  building the Debian package, without its tests
#   test     everything the tests, the package check and the benchmark use
#   fresh    that, and what make fresh-check builds clean roots with
#   --print  prints the dependency string and installs nothing
# apt's and dpkg's chatter goes to build/setup.log, shown only when something fails.
set -eu
cd "$(dirname "$0")/.."

print=false
[ "${1:-}" = --print ] && { print=true; shift; }

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
log=build/setup.log
# Runs an apt command with its output in the log, which is shown when it fails.
quietly() {
  # sudo resets the environment, so the front end is passed through env.
  if ! $sudo env DEBIAN_FRONTEND=noninteractive "$@" >>"$log" 2>&1; then
    echo "setup: $* failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    echo "setup: the whole output is in $log" >&2
    exit 1
  fi
}

# apt's package lists are fetched once, before the first install.
updated=false
update() { $updated || { mkdir -p build && : >"$log" && quietly apt-get update; }; updated=true; }

# debian/control and debian/tests/control are read with dpkg's own parser (dpkg-dev),
# which a fresh system may not have yet.
if ! command -v dpkg-checkbuilddeps >/dev/null; then
  echo "setup: installing dpkg-dev, to read the packages named in debian/control"
  update
  quietly apt-get install -y --no-install-recommends dpkg-dev
fi

# The lists of debian/control and debian/tests/control, the one place that names the
# Debian packages the project needs. Debian's packages are built with build-essential;
# building the clock to run it needs only its compiler, and none of debhelper.
list() { perl scripts/debian-depends.pl "$1"; }
# What no package build needs: the package's own checks, the benchmark's instruction
# counter, its reader of the window's X DAMAGE events and its peer (xclock, from
# x11-apps), and the clean roots that make fresh-check builds and times in.
tools="lintian, diffoscope-minimal, valgrind, python3-xlib, x11-apps"
fresh_tools="mmdebstrap, sbuild, uidmap, autopkgtest"

case "${1:-}" in
  run)     needed="g++, $(list build), $(list runtime)"
           why="to build and run the clock" ;;
  package) needed="build-essential, $(list package)"
           why="to build the Debian package" ;;
  test)    needed="build-essential, $(list check), $(list runtime), $(list tests), $tools"
           why="to build the clock and run its tests" ;;
  fresh)   needed="build-essential, $(list check), $(list runtime), $(list tests), $tools, $fresh_tools"
           why="to build the clock in clean roots" ;;
  *)       echo "usage: $0 [--print] run|package|test|fresh" >&2; exit 2 ;;
esac

if $print; then
  echo "$needed"
  exit 0
fi

# dpkg-checkbuilddeps checks any dependency string against what is installed, and
# apt-get satisfy installs what is missing of one.
if ! missing=$(dpkg-checkbuilddeps -d "$needed" 2>&1); then
  echo "setup: installing Debian packages $why (with their dependencies; output in $log):"
  echo "setup: ${missing#*: Unmet build dependencies: }"
  start=$(date +%s)
  update
  quietly apt-get satisfy -y --no-install-recommends "$needed"
  echo "setup: done in $(( $(date +%s) - start )) s"
fi

# A cold fontconfig cache makes every start of a Qt program about ten times slower;
# fc-cache only writes what is missing, so this is quick once the cache is warm.
fc-cache >/dev/null 2>&1 || true
