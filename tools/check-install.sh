#!/usr/bin/env bash
# Checks the installed game and its Debian package: `cmake --install` into a scratch prefix lays out
# the program, the assets with the fonts and their licences, the menu entry, the icons and the
# software centre data; desktop-file-validate and appstreamcli accept them; the installed program
# renders a screenshot from its own share/ryn; `cpack -G DEB` makes a package lintian finds no error
# in. Installs the validators when they are missing. Run after ./test has installed the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

tools=(desktop-file-utils appstream lintian dpkg-dev file)
missing=()
for pkg in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build/install
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRYN_BUILD_TESTS=OFF -DRYN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target ryn ryn_package_docs  # all the install holds besides plain files
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=com.varnok.ryn
for file in bin/ryn share/ryn/config.json share/ryn/Levels/1/1.xml share/ryn/icons/ryn-128.png \
            share/ryn/fonts/DejaVuSans.ttf share/ryn/fonts/DejaVuSans-Bold.ttf share/ryn/fonts/LICENSE-DejaVu.txt \
            share/ryn/fonts/NanumGothic.ttf share/ryn/fonts/LICENSE-Nanum.txt \
            share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$id.png \
            share/doc/ryn/copyright share/doc/ryn/changelog.gz share/man/man6/ryn.6.gz; do
  test -s "$prefix/$file" || { echo "the install lacks $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# From a folder far from the source tree, with a fresh home: the program must take its own share/ryn.
home=$(mktemp -d -p "$prefix")
log=$(cd / && env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/ryn" --screenshot "$home/shot.png" 2>&1)
grep -qxF "[ryn info] assets from $prefix/share/ryn" <<<"$log" || { echo "$log"; echo "the installed game did not read $prefix/share/ryn"; exit 1; }
test -s "$home/shot.png"
test -s "$home/.local/share/Ryn/preferences.json"

rm -f "$build"/ryn_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
lintian --fail-on error "$build"/ryn_*.deb
echo "install check: layout, validators, installed run and package all pass"
