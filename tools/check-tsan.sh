#!/usr/bin/env bash
# Builds the whole test suite with ThreadSanitizer and runs it: the dead-end search, the sound
# synthesis, the local analytics' checks and the crash tests' writers run beside the main thread.
# The cloud merge property test plays 1,000 histories here, a tenth of the plain run's, and the checks
# over every shipped level or a year of days take every fifth, to keep CI short.
# The first race found fails its test. Run after ./test has installed the packages.
set -euo pipefail
cd "$(dirname "$0")/.."
# -O1 with line tables only: the build is most of this check's time, and about a third shorter so;
# the reports still name every function and line.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRYN_TSAN=ON -DRYN_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DRYN_WERROR="${RYN_WERROR:-OFF}" >/dev/null
cmake --build build/tsan
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  RYN_MERGE_HISTORIES="${RYN_MERGE_HISTORIES:-1000}" RYN_SAMPLE_STRIDE="${RYN_SAMPLE_STRIDE:-5}" ctest --test-dir build/tsan --output-on-failure -j "$(nproc)"
