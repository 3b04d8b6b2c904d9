#!/bin/sh
# The Debian package, checked as a distribution would check it: what `cmake --install`
# puts in place; the .deb under lintian, desktop-file-validate and appstreamcli; a
# second package built from a fresh build folder, which must be the same byte for byte;
# and the end-to-end window test run against the program unpacked from the package
# into a temporary folder (the machine's own packages stay untouched).
# Usage: check-package.sh BUILD_DIR E2E_TEST
set -eu
build=$(cd "$1" && pwd)
e2e=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
again=
trap 'rm -rf "$work" ${again:+"$again"}' EXIT

appid=io.github.kestaluhr.Kestaluhr
installed="usr/bin/pKestaluhr usr/share/applications/$appid.desktop
  usr/share/metainfo/$appid.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/kestaluhr.svg usr/share/pixmaps/kestaluhr.xpm
  usr/share/man/man1/pKestaluhr.1.gz
  usr/share/doc/kestaluhr/copyright usr/share/doc/kestaluhr/changelog.Debian.gz"
expect_files() {
  for f in $installed; do
    [ -e "$1/$f" ] || { echo "missing from $2: $f" >&2; exit 1; }
  done
}

# Prints the path of the .deb made from the build folder $1 in the folder $2.
package() {
  (cd "$1" && cpack --config CPackConfig.cmake -B "$2") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
  ls "$2"/*.deb
}

cmake --install "$build" --prefix "$work/prefix/usr" >/dev/null
expect_files "$work/prefix" "cmake --install"

deb=$(package "$build" "$work/out")
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends

# Debian shows a description line that starts with two spaces as verbatim text.
if dpkg-deb --field "$deb" Description | grep -q '^  '; then
  dpkg-deb --field "$deb" Description >&2
  echo "the long description has lines starting with two spaces" >&2
  exit 1
fi

# Every error and warning fails the check, but the one every first upload gets, and so
# do the info tags for missing hardening, shipped compiler notes and a menu entry that
# no search finds.
lintian --fail-on none --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; echo "lintian did not run" >&2; exit 1; }
cat "$work/lintian.log"
rejected=$(grep -E '^[EW]: |^I: [^ ]+ (hardening-no-bindnow|binary-has-unneeded-section|desktop-entry-lacks-keywords-entry)( |$)' \
             "$work/lintian.log" | grep -Ev '^W: [^ ]+ initial-upload-closes-no-bugs( |$)' || true)
if [ -n "$rejected" ]; then
  echo "lintian reports what a distribution would not take:" >&2
  echo "$rejected" >&2
  exit 1
fi

dpkg-deb -x "$deb" "$work/root"
expect_files "$work/root" "the package"
desktop-file-validate "$work/root/usr/share/applications/$appid.desktop"
# Software centres show what passes without a remark: no error, warning or info.
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$appid.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; exit 1; }
if grep -Eq '^[EWI]: ' "$work/appstream.log"; then
  cat "$work/appstream.log" >&2
  echo "appstreamcli has remarks on the metadata" >&2
  exit 1
fi

# The same package again from another build folder, built later. moc writes its
# includes relative to the build folder, so the second folder sits beside the first;
# it is built the same way (type and compiler launcher) as the first. (With ccache,
# CCACHE_BASEDIR must be as it was for the first: it changes the paths the compiler
# is given, and so the debug information the build id is made from.)
again=$(mktemp -d "$(dirname "$build")/build-again.XXXXXX")
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
cmake -S "$source" -B "$again" -G Ninja -DCMAKE_BUILD_TYPE="$(setting CMAKE_BUILD_TYPE)" \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$(setting CMAKE_CXX_COMPILER_LAUNCHER)" >"$work/again.log" 2>&1 &&
  cmake --build "$again" --target pKestaluhr compressed-docs >>"$work/again.log" 2>&1 ||
  { cat "$work/again.log" >&2; exit 1; }
deb_again=$(package "$again" "$work/out-again")
if ! cmp "$deb" "$deb_again"; then
  dpkg-deb -c "$deb" >"$work/first.list"
  dpkg-deb -c "$deb_again" >"$work/again.list"
  diff "$work/first.list" "$work/again.list" >&2 || true
  echo "two builds of the same source gave different packages" >&2
  exit 1
fi
echo "package: the same byte for byte when built again in another folder"

KESTALUHR_PROGRAM="$work/root/usr/bin/pKestaluhr" \
  xvfb-run --auto-servernum --server-args="-screen 0 1600x1200x24 -nolisten tcp" "$e2e"
