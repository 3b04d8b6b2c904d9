#!/bin/sh
# Compares two builds of one binary package byte for byte. When they differ, shows
# what differs: the file lists with sizes, modes and times; the unpacked files and
# control files (md5sums names the file whose checksum changed); and diffoscope's
# view inside the files, where it is installed.
# Usage: compare-debs.sh FIRST.deb SECOND.deb
set -eu
cmp -s "$1" "$2" && exit 0
echo "$1 and $2 differ:" >&2
cmp "$1" "$2" >&2 || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb --contents "$1" >"$work/first.list"
dpkg-deb --contents "$2" >"$work/second.list"
(cd "$work" && diff first.list second.list) >&2 || true
dpkg-deb --raw-extract "$1" "$work/first"
dpkg-deb --raw-extract "$2" "$work/second"
(cd "$work" && diff -r first second) >&2 || true
if command -v diffoscope >/dev/null; then
  diffoscope --text - --max-text-report-size 200000 "$1" "$2" >&2 || true
fi
exit 1
