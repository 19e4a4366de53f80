#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for RYN_FUZZ_SECONDS (default 60),
# all at once. A finding fails its test and is written to build/fuzz/fuzz/found-*; add it to
# fuzz/inputs/<target>/ so the ordinary tests keep replaying it.
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRYN_FUZZ=ON \
  -DRYN_BUILD_TESTS=OFF -DRYN_BUILD_BENCH=OFF -DRYN_FUZZ_SECONDS="${RYN_FUZZ_SECONDS:-60}" \
  -DRYN_WERROR="${RYN_WERROR:-OFF}" >/dev/null
cmake --build build/fuzz --target fuzz_targets
ctest --test-dir build/fuzz -L fuzz --output-on-failure -j "$(nproc)"
