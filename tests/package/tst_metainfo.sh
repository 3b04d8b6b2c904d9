#!/bin/sh
# Software centres show what passes appstreamcli without a remark: no error, warning
# or info. --no-net, since a package build has no network.
# Usage: tst_metainfo.sh METAINFO_FILE
set -eu
log=$(appstreamcli validate --no-net "$1" 2>&1) || { echo "$log" >&2; exit 1; }
echo "$log"
if echo "$log" | grep -Eq '^[EWI]: '; then
  echo "appstreamcli has remarks on $1" >&2
  exit 1
fi
