#!/usr/bin/env bash
# Checks the README's two commands and the Debian package on clean Debian 12 systems built with
# debootstrap in chroots. In the build chroot: clones this repository's committed state, runs ./test,
# then ./play (as a headless screenshot, since a chroot has no display), then makes the package with
# cpack. In a second, pristine chroot: installs the package, runs the menu entry's command as an
# ordinary user with a fresh home and checks the screenshot and that the data folder is that user's,
# then removes the package and checks that nothing it brought is left outside that data folder.
# Needs root and Debian's package mirror.
# Usage: sudo tools/check-fresh-debian.sh [CHROOT_DIR]   (default /var/tmp/ryn-fresh-debian, reused;
#        CHROOT_DIR.base keeps the pristine system the install chroot CHROOT_DIR.install is copied from)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-/var/tmp/ryn-fresh-debian}
base=$root.base
target=$root.install
mirror=${RYN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
path=PATH=/usr/sbin:/usr/bin:/sbin:/bin

if ! command -v debootstrap >/dev/null; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
fi
if [ ! -x "$base/usr/bin/apt-get" ]; then
  rm -rf "$base"
  debootstrap --variant=minbase bookworm "$base" "$mirror"
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
  cp -a "$base" "$root"
fi
rm -rf "$target"
cp -a "$base" "$target"

mounted=()
cleanup() { for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done; }
trap cleanup EXIT
enter() {  # chroot folder
  mount -t proc proc "$1/proc" && mounted+=("$1/proc")
  mount --bind /dev "$1/dev" && mounted+=("$1/dev")
  mount --bind /dev/pts "$1/dev/pts" && mounted+=("$1/dev/pts")
  cp /etc/resolv.conf "$1/etc/resolv.conf"
}
enter "$root"
enter "$target"

rm -rf "$root/ryn"
git clone -q "$repo" "$root/ryn"
chroot "$root" /usr/bin/env -i HOME=/root "$path" \
  ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
  ${OMP_NUM_THREADS:+OMP_NUM_THREADS=$OMP_NUM_THREADS} bash -c '
  set -euo pipefail
  cd /ryn
  ./test
  ./play --screenshot /tmp/fresh-play.png
  test -s /tmp/fresh-play.png
  echo "fresh Debian 12: ./test and ./play both work"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends dpkg-dev file >/dev/null
  rm -f build/test/ryn_*.deb
  (cd build/test && cpack -G DEB >/dev/null)'
cp "$root"/ryn/build/test/ryn_*.deb "$target/tmp/ryn.deb"

chroot "$target" /usr/bin/env -i HOME=/root "$path" bash -c '
  set -euo pipefail
  useradd --create-home player
  data=/home/player/.local/share/Ryn
  # Every path but the ones the package manager, the caches and the logs keep changing, and the
  # user'"'"'s own ~/.local, which the data folder is made in.
  files() {
    find / -xdev \( -path /proc -o -path /dev -o -path /tmp -o -path /run -o -path /var/lib/dpkg \
      -o -path /var/lib/apt -o -path /var/cache -o -path /var/log -o -path /home/player/.local \) -prune -o -print | sort
  }
  files >/tmp/before
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/ryn.deb >/dev/null
  command=$(sed -n "s/^Exec=//p" /usr/share/applications/com.varnok.ryn.desktop)
  runuser -l player -c "cd ~ && env -u XDG_DATA_HOME $command --screenshot menu-entry.png"
  test -s /home/player/menu-entry.png
  test -s "$data/preferences.json"
  stat -c %U "$data/preferences.json" | grep -qx player
  echo "fresh Debian 12: the package installs and its menu entry runs the game as an ordinary user"
  rm /home/player/menu-entry.png
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq ryn >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -qq >/dev/null
  files >/tmp/after
  left=$(comm -13 /tmp/before /tmp/after)
  if [ -n "$left" ]; then echo "left after removing the package:"; echo "$left"; exit 1; fi
  echo "fresh Debian 12: removing the package leaves nothing outside $data"'
