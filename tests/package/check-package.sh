#!/bin/sh
# Installs into a temporary prefix and checks what lands there; builds the .deb, checks it with lintian and desktop-file-validate, unpacks it into
# a temporary folder (the machine's own packages stay untouched) and runs the
# end-to-end window test against the unpacked program.
# Usage: check-package.sh BUILD_DIR E2E_TEST
set -eu
build=$1
e2e=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

installed="usr/bin/pKestaluhr usr/share/applications/io.github.kestaluhr.Kestaluhr.desktop
  usr/share/icons/hicolor/scalable/apps/kestaluhr.svg usr/share/pixmaps/kestaluhr.xpm
  usr/share/man/man1/pKestaluhr.1.gz
  usr/share/doc/kestaluhr/copyright usr/share/doc/kestaluhr/changelog.Debian.gz"
expect_files() {
  for f in $installed; do
    [ -e "$1/$f" ] || { echo "missing from $2: $f" >&2; exit 1; }
  done
}

cmake --install "$build" --prefix "$work/prefix/usr" >/dev/null
expect_files "$work/prefix" "cmake --install"

cd "$build"
cpack --config CPackConfig.cmake -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends

# Errors fail the check; warnings are shown.
lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^E:' "$work/lintian.log"; then
  echo "lintian reports errors" >&2
  exit 1
fi

dpkg-deb -x "$deb" "$work/root"
expect_files "$work/root" "the package"
desktop-file-validate "$work/root/usr/share/applications/io.github.kestaluhr.Kestaluhr.desktop"

KESTALUHR_PROGRAM="$work/root/usr/bin/pKestaluhr" \
  xvfb-run --auto-servernum --server-args="-screen 0 1600x1200x24 -nolisten tcp" "$e2e"
