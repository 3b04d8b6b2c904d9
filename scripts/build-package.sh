#!/bin/sh
# Builds the binary package as Debian does (dpkg-buildpackage, unsigned, with the
# nocheck profile: `make test` runs the tests) from a copy of this source tree, so
# that the tree stays free of debhelper's files, and moves the .deb with its
# .buildinfo and .changes into DEST. Prints the .deb's path; the log is DEST/build.log.
# Usage: build-package.sh DEST
set -eu
project=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
dest=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
name=$(dpkg-parsechangelog -l "$project/debian/changelog" -SSource)
version=$(dpkg-parsechangelog -l "$project/debian/changelog" -SVersion)
tree=$stage/$name-${version%-*}
mkdir "$tree"

# The files git knows of, committed or not, or outside a checkout everything but the
# build folders. The copies carry the time they were made, not the originals', so
# that a build which depends on its files' times gives two different packages.
cd "$project"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - | tar --touch -xf - -C "$tree"
else
  tar --exclude=./.git --exclude='./build*' -cf - . | tar --touch -xf - -C "$tree"
fi

log=$dest/build.log
if ! (cd "$tree" && DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage --build=binary --unsigned-source --unsigned-changes \
          --build-profiles=nocheck) >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "build-package: dpkg-buildpackage failed; the whole log is $log" >&2
  exit 1
fi
mv "$stage"/*.deb "$stage"/*.buildinfo "$stage"/*.changes "$dest"/
ls "$dest"/"${name}_${version}"_*.deb
