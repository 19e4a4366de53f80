#!/usr/bin/env bash
# Draws the icon's PNG sizes from assets/icons/ryn.svg; run after changing the SVG and commit the PNGs
# (the build does not need the rasteriser). Installs librsvg2-bin when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
  SUDO=""; if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends librsvg2-bin
fi
for size in 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" assets/icons/ryn.svg -o "assets/icons/ryn-$size.png"
done
