#!/bin/sh
# lintian on an upload (a .changes) or a .deb, as a distribution would take it: every
# error and warning fails, but the one every first upload gets, and so do the info tags
# for missing hardening, shipped compiler notes and a menu entry that no search finds.
# Usage: lintian-check.sh FILE
set -eu
log=$(lintian --fail-on none --display-info --tag-display-limit 0 "$1" 2>&1) ||
  { echo "$log" >&2; echo "lintian did not run" >&2; exit 1; }
echo "$log"
rejected=$(echo "$log" |
  grep -E '^[EW]: |^I: [^ ]+ (hardening-no-bindnow|binary-has-unneeded-section|desktop-entry-lacks-keywords-entry)( |$)' |
  grep -Ev '^W: [^ ]+ initial-upload-closes-no-bugs( |$)' || true)
if [ -n "$rejected" ]; then
  echo "lintian reports what a distribution would not take:" >&2
  echo "$rejected" >&2
  exit 1
fi
