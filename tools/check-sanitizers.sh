#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer and runs it (the
# cloud merge property test with 1,000 histories, a tenth of the plain run's, and the checks over every
# shipped level or a year of days on every fifth, to keep CI short); the first finding stops its test. Run after ./test has installed the packages.
set -euo pipefail
cd "$(dirname "$0")/.."
# -O1 with line tables only: the build is most of this check's time, and about a third shorter so;
# the reports still name every function and line.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRYN_SANITIZE=ON -DRYN_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DRYN_WERROR="${RYN_WERROR:-OFF}" >/dev/null
cmake --build build/asan
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  RYN_MERGE_HISTORIES="${RYN_MERGE_HISTORIES:-1000}" RYN_SAMPLE_STRIDE="${RYN_SAMPLE_STRIDE:-5}" ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
