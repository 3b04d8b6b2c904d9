#!/bin/sh
# A newcomer's first minutes, timed. A fresh Debian 12 root with nothing but git, make,
# ca-certificates and sudo; a user with sudo clones the project into it (the committed
# HEAD of this checkout), runs `make run` until the clock's window shows on an Xvfb of
# this machine, then `make test` until it is green. Each figure comes with the load
# average, since the machine may be busy with other work.
# Needs root, mmdebstrap, Xvfb and xdotool here, and the machine's apt sources for bookworm.
# Usage: fresh-check.sh [run]   (run: stop after `make run`)
set -eu
[ "$(id -u)" -eq 0 ] || { echo "fresh-check: needs root (for mmdebstrap and chroot)" >&2; exit 1; }
for tool in mmdebstrap Xvfb xdotool git; do
  command -v $tool >/dev/null || { echo "fresh-check: needs $tool on this machine" >&2; exit 1; }
done
only_run=${1:-}
project=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$project" rev-parse HEAD)
work=$(mktemp -d /var/tmp/kestaluhr-fresh.XXXXXX)
root=$work/root
logs=$work/logs
mkdir -p "$logs"
user=newcomer
home=/home/$user
display=

cleanup() {
  [ -z "$display" ] || kill "$xvfb" 2>/dev/null || true
  for m in tmp dev sys proc; do
    ! mountpoint -q "$root/$m" || umount -R "$root/$m" || umount -lR "$root/$m"
  done
  # /tmp is the machine's own, bound in: the root is removed only when nothing is
  # mounted in it any more.
  if grep -q " $root/" /proc/mounts; then
    echo "fresh-check: still mounted in $root; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
  echo "fresh-check: logs in $logs"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

load() { cut -d' ' -f1-3 /proc/loadavg; }
now() { date +%s; }
# Prefixes each line with the seconds since $1.
stamp() {
  while IFS= read -r line; do
    printf '%4d s  %s\n' $(( $(now) - $1 )) "$line"
  done
}

echo "fresh-check: a fresh Debian 12 root in $root (load $(load))"
# shellcheck disable=SC2046 # one argument per source file
mmdebstrap --quiet --variant=apt --include=git,make,ca-certificates,sudo bookworm "$root" \
  $(sh "$project/scripts/debian-sources.sh") >"$logs/mmdebstrap.log" 2>&1 ||
  { cat "$logs/mmdebstrap.log" >&2; exit 1; }

# What an installed system has and a bare root lacks: name resolution and a hosts file
# (sudo warns without one), and a user who may use sudo.
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '127.0.0.1 localhost\n127.0.1.1 %s\n' "$(hostname)" >"$root/etc/hosts"
useradd --root "$root" --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 0440 "$root/etc/sudoers.d/$user"
git clone --quiet "$project" "$root$home/kestaluhr"
git -C "$root$home/kestaluhr" checkout --quiet "$commit"
chroot "$root" chown -R "$user:$user" "$home"

mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
# The machine's /tmp, so that the root's X servers and this one see each other's
# sockets and lock files and never pick the same display number.
mount --bind /tmp "$root/tmp"

as_newcomer() {
  chroot --userspec="$user:$user" "$root" env -i HOME="$home" USER="$user" LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin "$@"
}

# An X server of this machine stands for the newcomer's desktop.
number=200
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1600x1200x24 -nolisten tcp >"$logs/xvfb.log" 2>&1 &
xvfb=$!
display=:$number
deadline=$(( $(now) + 30 ))
until DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1; do
  [ "$(now)" -lt "$deadline" ] || { echo "fresh-check: Xvfb did not start" >&2; exit 1; }
  sleep 0.2
done

echo "fresh-check: make run (load $(load))"
start=$(now)
as_newcomer sh -c "cd $home/kestaluhr && DISPLAY=$display make run" 2>&1 | stamp "$start" >"$logs/make-run.log" &
make_run=$!
window=
deadline=$(( start + 1800 ))
while [ -z "$window" ]; do
  window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Kestaler Uhr$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  kill -0 "$make_run" 2>/dev/null || { cat "$logs/make-run.log"; echo "fresh-check: make run ended without a window" >&2; exit 1; }
  [ "$(now)" -lt "$deadline" ] || { cat "$logs/make-run.log"; echo "fresh-check: no window after 1800 s" >&2; exit 1; }
  sleep 0.5
done
run_seconds=$(( $(now) - start ))
run_load=$(load)
pid=$(DISPLAY=$display xdotool getwindowpid "$window")
kill "$pid"
wait "$make_run" || true
cat "$logs/make-run.log"
grep -h '^Fetched' "$root$home/kestaluhr/build/setup.log" | sed 's/^/apt: /' || true
echo "fresh-check: make run showed the window after $run_seconds s (load at the window $run_load)"
[ "$only_run" != run ] || exit 0

echo "fresh-check: make test (load $(load))"
start=$(now)
status=0
as_newcomer sh -c "cd $home/kestaluhr && make test" >"$logs/make-test.log" 2>&1 || status=$?
test_seconds=$(( $(now) - start ))
if [ "$status" -ne 0 ]; then
  tail -n 60 "$logs/make-test.log"
  echo "fresh-check: make test failed after $test_seconds s (load $(load))" >&2
  exit 1
fi
grep -h 'tests passed' "$logs/make-test.log" || true
echo "fresh-check: make test green after $test_seconds s (load at the end $(load))"
