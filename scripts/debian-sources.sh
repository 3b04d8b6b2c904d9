#!/bin/sh
# Prints the machine's own apt source files for Debian 12 (bookworm), from which
# mmdebstrap makes its fresh roots: the same mirror the machine installs from.
set -eu
found=
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  if grep -Eq '^Suites:.*[[:space:]]bookworm([[:space:]]|$)|^deb[[:space:]].*[[:space:]]bookworm([[:space:]]|$)' "$f"; then
    echo "$f"
    found=yes
  fi
done
[ -n "$found" ] || { echo "no apt source for bookworm on this machine" >&2; exit 1; }
