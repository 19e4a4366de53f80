#!/usr/bin/env bash
# Checks the README's two commands on a clean Debian 12 system: builds one with debootstrap in a
# chroot, clones this repository's committed state into it, runs ./test there, then ./play (as a
# headless screenshot, since a chroot has no display). Needs root and Debian's package mirror.
# Usage: sudo tools/check-fresh-debian.sh [CHROOT_DIR]   (default /var/tmp/ryn-fresh-debian, reused)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-/var/tmp/ryn-fresh-debian}
mirror=${RYN_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if ! command -v debootstrap >/dev/null; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi

cleanup() { umount -l "$root/proc" "$root/dev" 2>/dev/null || true; }
trap cleanup EXIT
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"

rm -rf "$root/ryn"
git clone -q "$repo" "$root/ryn"
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin bash -c '
  set -euo pipefail
  cd /ryn
  ./test
  ./play --screenshot /tmp/fresh-play.png
  test -s /tmp/fresh-play.png
  echo "fresh Debian 12: ./test and ./play both work"'
