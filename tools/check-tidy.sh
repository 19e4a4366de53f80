#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over every source file of the build (tools/check-tidy.sh),
# or only over the files changed against a branch (tools/check-tidy.sh --changed [BRANCH], default main).
# It reads build/test's compile commands, which ./test makes; any finding fails the check.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/test/compile_commands.json ]; then
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
root=$(pwd)
patterns=("^$root/(src|tests|tools|bench|fuzz)/")
if [ "${1:-}" = "--changed" ]; then
  base=$(git merge-base "${2:-main}" HEAD)
  patterns=()
  # A changed header is checked through its own .cpp, where its findings show.
  while read -r file; do
    source=$file
    [[ $file == *.h ]] && source=${file%.h}.cpp
    [ -f "$source" ] && patterns+=("^$root/$source\$")
  done < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
  if [ ${#patterns[@]} -eq 0 ]; then echo "no changed sources to check"; exit 0; fi
fi
run-clang-tidy -p build/test -quiet -j "$(nproc)" "${patterns[@]}"
