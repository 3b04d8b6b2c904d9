#!/bin/sh
# lintian on an upload (a .changes) or a .deb, as a distribution would take it: every
# error, warning and info tag fails but the ones named below, each with the reason it
# is accepted.
# Usage: lintian-check.sh FILE
set -eu
accepted='
initial-upload-closes-no-bugs   every first upload of a package gets it: no bug report asks for this one
debian-watch-file-is-missing    the source package is made from this tree itself: there is no upstream release site to watch
hardening-no-fortify-functions  the program is built with -D_FORTIFY_SOURCE=2 (hardening=+all), but each memcpy, memmove, read and strlen it calls has a size the compiler proves safe or cannot know, so no checked (_chk) variant is linked for lintian to find
'
log=$(lintian --fail-on none --display-info --tag-display-limit 0 "$1" 2>&1) ||
  { echo "$log" >&2; echo "lintian did not run" >&2; exit 1; }
echo "$log"
names=$(echo "$accepted" | awk 'NF { print $1 }')
# A tag line: "W: kestaluhr: tag [where]" or "I: kestaluhr source: tag ...".
rejected=$(echo "$log" | grep -E '^[EWI]: ' | while read -r line; do
  tag=$(echo "$line" | sed -E 's/^[EWI]: [^:]+: ([^ ]+).*/\1/')
  echo "$names" | grep -qxF "$tag" || echo "$line"
done)
if [ -n "$rejected" ]; then
  echo "lintian reports what a distribution would not take:" >&2
  echo "$rejected" >&2
  exit 1
fi
