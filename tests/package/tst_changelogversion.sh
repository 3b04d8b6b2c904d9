#!/bin/sh
# Debian keeps its own version in debian/changelog; its upstream part (without an
# epoch and the Debian revision) must be the one the project's CMakeLists.txt gives,
# which the program's metadata and manual page carry.
# Usage: tst_changelogversion.sh CHANGELOG PROJECT_VERSION
set -eu
debian=$(dpkg-parsechangelog -l "$1" -S Version)
upstream=${debian#*:}
upstream=${upstream%-*}
if [ "$upstream" != "$2" ]; then
  echo "debian/changelog's upstream version $upstream ($debian) is not the project's $2" >&2
  exit 1
fi
echo "upstream version $upstream in $debian"
