#!/usr/bin/env bash
# Screenshots of every scene in both themes (and Korean texts on two of them), each
# from a fresh data folder, so two builds can be compared pixel for pixel:
#   tools/scene-shots.sh OUT_DIR [RYN]          writes OUT_DIR/<scene>-<theme>.png
#   tools/scene-shots.sh --compare DIR_A DIR_B [--blend-tolerance N]
#                                               lists the shots that differ (exit 1 if any); see
#                                               tools/compare-shots.py for the tolerance
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--compare" ]; then
  shift
  exec python3 tools/compare-shots.py "$@"
fi

out=${1:?usage: tools/scene-shots.sh OUT_DIR [RYN] | --compare DIR_A DIR_B [--blend-tolerance N]}
ryn=${2:-build/test/src/app/ryn}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shot() {  # name, then ryn's options
  local name=$1; shift
  for theme in white black; do
    rm -rf "$data"/*
    "$ryn" --data "$data" --theme "$theme" --after 2 "$@" --screenshot "$out/$name-$theme.png" >/dev/null 2>&1
  done
}

shot title --scene Init --after 1
shot main --scene Main
shot main-ko --scene Main --language ko
shot select-world --scene SelectWorld
shot select-level --scene SelectLevel
shot play-1-1 --play 1-1
shot play-1-21 --play 1-21
shot play-4-1 --play 4-1
shot play-6-100 --play 6-100
shot play-ko --play 1-41 --language ko
shot zel-select --zel 0
shot zel-play --zel 1
echo "wrote $(ls "$out" | wc -l) shots to $out"
