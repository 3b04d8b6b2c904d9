#!/bin/sh
# The Debian package, checked as a distribution would check it: built twice, each time
# by dpkg-buildpackage from a fresh copy of the sources, and the two .debs must be the
# same byte for byte (when they are not, what differs is shown); lintian on the upload;
# the files it installs; and the end-to-end window test run against the program
# unpacked from it into a temporary folder (the machine's own packages stay untouched).
# Usage: check-package.sh DESKTOP_ID PROGRAM_NAME E2E_TEST
set -eu
id=$1
program=$2
e2e=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

installed="usr/bin/$program usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/pixmaps/$id.xpm
  usr/share/icons/hicolor/16x16/apps/$id.xpm usr/share/icons/hicolor/24x24/apps/$id.xpm
  usr/share/icons/hicolor/32x32/apps/$id.xpm usr/share/icons/hicolor/64x64/apps/$id.png
  usr/share/icons/hicolor/128x128/apps/$id.png
  usr/share/man/man1/$program.1.gz
  usr/share/doc/kestaluhr/copyright usr/share/doc/kestaluhr/changelog.Debian.gz"

deb=$(sh "$source/scripts/build-package.sh" "$work/first")
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends

# Debian shows a description line that starts with two spaces as verbatim text.
if dpkg-deb --field "$deb" Description | grep -q '^  '; then
  dpkg-deb --field "$deb" Description >&2
  echo "the long description has lines starting with two spaces" >&2
  exit 1
fi

sh "$source/scripts/lintian-check.sh" "$work"/first/*.changes

dpkg-deb -x "$deb" "$work/root"
for f in $installed; do
  [ -e "$work/root/$f" ] || { echo "missing from the package: $f" >&2; exit 1; }
done

# The same package again from another copy of the sources, built later.
deb_again=$(sh "$source/scripts/build-package.sh" "$work/again")
sh "$source/scripts/compare-debs.sh" "$deb" "$deb_again"
echo "package: the same byte for byte when built again from another copy"

KESTALUHR_PROGRAM="$work/root/usr/bin/$program" \
  "$source/tools/xserver-run.sh" "$e2e"
