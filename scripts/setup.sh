#!/bin/sh
# Installs what building, running and testing the clock needs, and nothing when all
# of it is present, so that a second `make test` starts building at once.
set -eu

# The one list of Debian packages the project needs.
packages="
  g++ make cmake ninja-build
  qt6-base-dev qt6-qpa-plugins libgl-dev
  fonts-liberation2 fontconfig
  xvfb xauth x11-utils xdotool openbox wmctrl
  strace valgrind
  dpkg-dev lintian desktop-file-utils
"

missing=""
for p in $packages; do
  dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || missing="$missing $p"
done

if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi

# A cold fontconfig cache makes every start of a Qt program about ten times slower;
# fc-cache only writes what is missing, so this is quick once the cache is warm.
fc-cache >/dev/null 2>&1 || true
