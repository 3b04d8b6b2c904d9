#!/bin/sh
# The source package built as Debian's builders build it: sbuild in a clean Debian 12
# chroot (a tarball made by mmdebstrap, unshare mode, as a user without root) from the
# committed HEAD, with its tests; built twice, and the two .debs compared byte for
# byte; lintian on the upload; then the package's autopkgtests (debian/tests: its
# window, and the tests that need a desktop session) in a clean chroot of their own. Each step is timed, with the load average.
# Needs root once, to make the user the builds run as (with subordinate ids), and the
# machine's own apt sources for bookworm.
set -eu
[ "$(id -u)" -eq 0 ] || { echo "sbuild-check: needs root (to make the build user)" >&2; exit 1; }
project=$(cd "$(dirname "$0")/.." && pwd)
scripts=$project/scripts
user=kestaluhr-sbuild
home=/var/lib/$user

if ! id "$user" >/dev/null 2>&1; then
  useradd --system --create-home --home-dir "$home" --shell /usr/sbin/nologin "$user"
fi
grep -q "^$user:" /etc/subuid 2>/dev/null || usermod --add-subuids 200000-265535 "$user"
grep -q "^$user:" /etc/subgid 2>/dev/null || usermod --add-subgids 200000-265535 "$user"

work=$(mktemp -d /var/tmp/kestaluhr-sbuild.XXXXXX)
chown "$user:" "$work"
trap 'echo "sbuild-check: logs in $work"' EXIT
# A command run as the build user, in the folder given first (as_user: in the work folder).
as_user_in() { dir=$1; shift; (cd "$dir" && runuser -u "$user" -- env HOME="$home" LANG=C.UTF-8 "$@"); }
as_user() { as_user_in "$work" "$@"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
now() { date +%s; }

name=$(dpkg-parsechangelog -l "$project/debian/changelog" -SSource)
version=$(dpkg-parsechangelog -l "$project/debian/changelog" -SVersion)
upstream=${version%-*}

# The upstream tarball (the committed tree without debian/) and the source package.
git -C "$project" archive --format=tar --prefix="$name-$upstream/" HEAD -- . ':(exclude)debian' |
  xz -c >"$work/${name}_$upstream.orig.tar.xz"
git -C "$project" archive --format=tar --prefix="$name-$upstream/" HEAD | tar -xf - -C "$work"
chown -R "$user:" "$work"
as_user dpkg-source --build "$name-$upstream" >"$work/source.log" 2>&1 ||
  { cat "$work/source.log" >&2; exit 1; }
dsc=$work/${name}_$version.dsc

# The chroot's tarball, made again once it is a day old. sbuild and autopkgtest unpack
# a clean chroot from it for every build and test.
tarball=$home/.cache/sbuild/bookworm-amd64.tar
if [ -z "$(find "$tarball" -mtime -1 2>/dev/null)" ]; then
  echo "sbuild-check: a bookworm chroot tarball (load $(load))"
  start=$(now)
  as_user mkdir -p "$(dirname "$tarball")"
  # shellcheck disable=SC2046 # one argument per source file
  as_user mmdebstrap --quiet --mode=unshare --variant=buildd bookworm "$tarball" \
    $(sh "$scripts/debian-sources.sh") >"$work/mmdebstrap.log" 2>&1 ||
    { cat "$work/mmdebstrap.log" >&2; exit 1; }
  echo "sbuild-check: chroot tarball in $(( $(now) - start )) s"
fi

arch=$(dpkg --print-architecture)
for build in first second; do
  mkdir "$work/$build" && chown "$user:" "$work/$build"
  # sbuild writes its whole log beside the results.
  log=$work/$build/${name}_${version}_$arch.build
  echo "sbuild-check: $build build (load $(load))"
  start=$(now)
  if ! as_user_in "$work/$build" sbuild --chroot-mode=unshare --chroot="$tarball" --dist=bookworm \
         --arch-any --source --force-orig-source \
         --no-run-lintian --no-run-piuparts --no-run-autopkgtest "$dsc" >/dev/null 2>&1; then
    tail -n 80 "$log" >&2
    echo "sbuild-check: the $build build failed; the whole log is $log" >&2
    exit 1
  fi
  grep -h 'tests passed' "$log" || { echo "sbuild-check: the $build build ran no tests" >&2; exit 1; }
  echo "sbuild-check: $build build in $(( $(now) - start )) s (load $(load))"
done

deb=${name}_${version}_$arch.deb
sh "$scripts/compare-debs.sh" "$work/first/$deb" "$work/second/$deb"
echo "sbuild-check: the two builds gave the same $deb byte for byte"
sh "$scripts/lintian-check.sh" "$work/first/${name}_${version}_$arch.changes"

echo "sbuild-check: autopkgtest (load $(load))"
start=$(now)
# The tarball has no package lists: --apt-upgrade fetches them first. The log is the
# build user's, who writes to it.
touch "$work/autopkgtest.log" && chown "$user:" "$work/autopkgtest.log"
if ! as_user autopkgtest --apt-upgrade --output-dir "$work/autopkgtest" "$work/first/$deb" "$dsc" -- \
       unshare --release bookworm --tarball "$tarball" >"$work/autopkgtest.log" 2>&1; then
  tail -n 60 "$work/autopkgtest.log" >&2
  echo "sbuild-check: autopkgtest failed" >&2
  exit 1
fi
# Each test's line, as the summary at the end gives them.
sed -n '/@@@@@@@@@@@@@@@@@@@@ summary$/,$p' "$work/autopkgtest.log" | tail -n +2
echo "sbuild-check: autopkgtest passed in $(( $(now) - start )) s (load $(load))"
