#!/bin/sh
# Installs the Debian packages one purpose needs, and nothing when all of them are
# present, so that a second `make run` or `make test` starts building at once.
# Usage: setup.sh run      building and running the clock
#        setup.sh package  building the Debian package, without its tests
#        setup.sh test     everything the tests, the package check and the benchmark use
#        setup.sh fresh    that, and what make fresh-check builds clean roots with
# apt's and dpkg's chatter goes to build/setup.log, shown only when something fails.
set -eu
cd "$(dirname "$0")/.."

# The packages come from debian/control's Build-Depends, the one list of them, read by
# debian-packages.sh. Debian's packages are built with build-essential; running the
# clock needs only its compiler, and none of debhelper.
group() { sh scripts/debian-packages.sh "$1"; }
building=$(group build)
# What no package build needs: the package's own checks, the benchmark's instruction
# counter, and the clean roots that make fresh-check builds and times in.
tools="lintian diffoscope-minimal valgrind"
fresh_tools="mmdebstrap sbuild uidmap"

case "${1:-}" in
  run)     packages="g++ $(echo "$building" | grep -vx debhelper) $(group loaded)"
           why="to build and run the clock" ;;
  package) packages="build-essential $building"
           why="to build the Debian package" ;;
  test)    packages="build-essential $building $(group check) $tools"
           why="to build the clock and run its tests" ;;
  fresh)   packages="build-essential $building $(group check) $tools $fresh_tools"
           why="to build the clock in clean roots" ;;
  *)       echo "usage: $0 run|package|test|fresh" >&2; exit 2 ;;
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
