#!/bin/sh
# Installs the program built in BUILD_DIR under PREFIX (make install). Only the copying
# needs the rights of PREFIX's owner: it goes through sudo when the user may not write
# there, and the build folders stay the user's. Run as a whole through sudo, the build
# folders it made are handed back to the user who called sudo.
# Usage: install.sh BUILD_DIR PREFIX
set -eu
cd "$(dirname "$0")/.."
build=$1
prefix=$2

# The nearest folder of PREFIX that exists tells whether the user may write there.
existing=$prefix
while [ ! -d "$existing" ]; do existing=$(dirname "$existing"); done
sudo=""
[ "$(id -u)" -eq 0 ] || [ -w "$existing" ] || sudo="sudo"

$sudo cmake --install "$build" --prefix "$prefix"
# cmake lists what it installed in the build folder, as the user who installed.
[ -z "$sudo" ] || $sudo chown "$(id -u):$(id -g)" "$build/install_manifest.txt"

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_UID:-}" ]; then
  for folder in build build-run; do
    [ ! -e "$folder" ] || chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$folder"
  done
fi
