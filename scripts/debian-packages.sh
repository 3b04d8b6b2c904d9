#!/bin/sh
# Prints, one a line, the packages of one group of debian/control's Build-Depends, the
# project's one list of the Debian packages it needs:
#   build    what building needs (no build profile)
#   check    what the tests need besides (marked <!nocheck>)
#   loaded   of those, what the program loads at run time (the group whose comment
#            says "at run time"; the binary package depends on them too)
# A comment of one or more lines starts a group.
# Version and profile restrictions are left out; debhelper-compat is debhelper.
# Usage: debian-packages.sh build|check|loaded
set -eu
case "${1:-}" in
  build|check|loaded) ;;
  *) echo "usage: $0 build|check|loaded" >&2; exit 2 ;;
esac
awk -v want="$1" '
  /^[^ #]/ { inside = ($0 ~ /^Build-Depends:/); sub(/^Build-Depends:/, "") }
  !inside { next }
  /^#/ { if (!comment) loaded = 0; if ($0 ~ /at run time/) loaded = 1; comment = 1; next }
  { comment = 0 }
  {
    n = split($0, entries, ",")
    for (i = 1; i <= n; i++) {
      entry = entries[i]
      if (entry !~ /[^ \t]/) continue
      check = (entry ~ /<!nocheck>/)
      name = entry
      sub(/^[ \t]+/, "", name); sub(/[ \t(<\[].*/, "", name)
      if (name == "debhelper-compat") name = "debhelper"
      if ((want == "build" && !check) || (want == "check" && check) || (want == "loaded" && loaded))
        print name
    }
  }
' "$(dirname "$0")/../debian/control"
