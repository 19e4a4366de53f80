#!/usr/bin/env bash
# Takes the software centre's screenshots (packaging/screenshots/) from the game, each from a fresh
# data folder, so they show the game as it is: run after a change that shows on them and commit them.
# Usage: tools/make-screenshots.sh [RYN]   (default build/test/src/app/ryn)
set -euo pipefail
cd "$(dirname "$0")/.."
ryn=${1:-build/test/src/app/ryn}
out=packaging/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shot() {  # name, then ryn's options
  local name=$1; shift
  rm -rf "${data:?}"/*
  "$ryn" --data "$data" --after 2 "$@" --screenshot "$PWD/$out/$name.png" >/dev/null 2>&1
}

shot play --play 1-12 --touch "75,660;95,475;155,275;360,240;95,475"
shot main --scene Main
shot blocks --zel 3
