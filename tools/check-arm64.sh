#!/usr/bin/env bash
# Cross-builds the game, the tools and the test suite for 64-bit ARM with Debian's cross toolchain and
# the :arm64 libraries (multiarch), runs the whole suite under qemu-user, regenerates every level with
# the arm64 tools and compares them byte for byte with the shipped ones, and renders the scene shots
# with the arm64 game to compare them pixel for pixel with the x86-64 game's (build/test, made by
# ./test), but for SDL's alpha blending (below). Says how long each step took. Installs what is missing (root, or sudo). Usage: tools/check-arm64.sh
# RYN_JOBS caps the build jobs, test runs and generator threads (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

packages=(crossbuild-essential-arm64 qemu-user-static
          libsdl2-dev:arm64 libsdl2-ttf-dev:arm64 libpng-dev:arm64 zlib1g-dev:arm64 libssl-dev:arm64 libpugixml-dev:arm64
          libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64)
missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  dpkg --print-foreign-architectures | grep -qx arm64 || $SUDO dpkg --add-architecture arm64
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ -x build/test/src/app/ryn ] || { echo "build/test/src/app/ryn is missing: run ./test first"; exit 1; }

build=build/arm64
jobs=${RYN_JOBS:-$(nproc)}
took() { echo "arm64: $1 in $((SECONDS / 60)) min $((SECONDS % 60)) s"; SECONDS=0; }
SECONDS=0
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/arm64-linux-gnu.cmake >/dev/null
cmake --build "$build" -j "$jobs"
took "built"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
took "the suite passed"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { qemu-aarch64-static "$@"; }
run "$build/tools/levelgen/levelgen" generate --out "$work/Levels" --threads "$jobs" >/dev/null
diff -r "$work/Levels" assets/Levels
run "$build/tools/zelgen/zelgen" generate --out "$work/Zel" >/dev/null
diff -r "$work/Zel" assets/Zel/Levels
took "the 680 line levels and the 20 block levels came out byte for byte as shipped"

printf '#!/bin/sh\nexec qemu-aarch64-static %s "$@"\n' "$(pwd)/$build/src/app/ryn" > "$work/ryn-arm64"
chmod +x "$work/ryn-arm64"
tools/scene-shots.sh "$work/shots-x86" build/test/src/app/ryn >/dev/null
tools/scene-shots.sh "$work/shots-arm64" "$work/ryn-arm64" >/dev/null
# SDL 2.26 blends a texture with per-pixel alpha (our shape masks and texts) onto the ARGB8888 target
# by MMX on x86-64 and by plain C on arm64, and the two round differently: up to 2 of 255 per channel
# and blend, a few blends deep at most. Such pixels keep an alpha below 255 and may differ by 6;
# every other pixel, our own lines and fills, must be the same.
tools/scene-shots.sh --compare "$work/shots-x86" "$work/shots-arm64" --blend-tolerance 6
took "every scene shot is the same as on x86-64, but for SDL's alpha blending (at most 6 of 255)"
