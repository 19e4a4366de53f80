#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer and runs it; the
# first finding stops its test. Run after ./test has installed the packages.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRYN_SANITIZE=ON -DRYN_BUILD_BENCH=OFF \
  -DRYN_WERROR="${RYN_WERROR:-OFF}" >/dev/null
cmake --build build/asan
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
