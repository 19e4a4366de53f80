#!/usr/bin/env bash
# Start to the PNG of 6-100 for one or more builds of ryn and the peer (`sgt-untangle --screenshot`,
# Debian package sgt-puzzles, installed here if missing), launched in turn, RUNS times each (60 unless
# set). Prints each one's median wall time and its ratio to the peer's. Unlike start-time.sh it samples
# no memory while they run, so nothing else shares the machine with a launch; on a machine whose speed
# drifts, the builds compared in one call see the same drift.
# Usage: tools/measure/start-compare.sh RYN [RYN ...]   (pin with `taskset -c N` for one core)
set -euo pipefail
cd "$(dirname "$0")/../.."
[ $# -ge 1 ] || { echo "usage: $0 RYN [RYN ...]" >&2; exit 2; }
peer=/usr/games/sgt-untangle
if [ ! -x "$peer" ]; then apt-get install -y -qq sgt-puzzles >/dev/null; fi
python3 - "$peer" "${RUNS:-60}" "$@" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
peer, runs, builds = sys.argv[1], int(sys.argv[2]), [os.path.realpath(b) for b in sys.argv[3:]]
work = tempfile.mkdtemp()
commands = {f"{i + 1}: {b}": [b, "--data", os.path.join(work, f"data{i}"), "--play", "6-100", "--screenshot",
                              os.path.join(work, "ryn.png")] for i, b in enumerate(builds)}
commands["peer"] = [peer, "--screenshot", os.path.join(work, "peer.png")]
times = {name: [] for name in commands}
for _ in range(runs):
    for name, command in commands.items():
        start = time.perf_counter()
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=work)
        times[name].append(time.perf_counter() - start)
        if done.returncode != 0:
            sys.exit(f"{name} failed ({done.returncode}): {done.stderr.decode(errors='replace').strip()[-300:]}")
peer_median = statistics.median(times["peer"])
for name, measured in times.items():
    median = statistics.median(measured)
    print(f"{name}: median {1000 * median:.1f} ms, ratio {median / peer_median:.2f}")
PY
