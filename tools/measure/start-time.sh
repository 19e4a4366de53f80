#!/usr/bin/env bash
# Whole-process start-up, side by side with a light peer: `ryn --play 6-100 --screenshot F` against
# `sgt-untangle --screenshot F` (Simon Tatham's puzzles, Debian package sgt-puzzles, installed here if
# missing), alternating, 15 runs each. Prints the median wall time of each, their ratio, and each
# program's peak private memory (RssAnon of /proc/PID/status, sampled every half millisecond).
# Usage: tools/measure/start-time.sh [path/to/ryn]   (default build/release/src/app/ryn)
set -euo pipefail
cd "$(dirname "$0")/../.."
ryn=$(realpath "${1:-build/release/src/app/ryn}")
peer=/usr/games/sgt-untangle
if [ ! -x "$peer" ]; then apt-get install -y -qq sgt-puzzles >/dev/null; fi
python3 - "$ryn" "$peer" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
ryn, peer = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()
def run(cmd):
    start = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work)
    peak = 0
    while p.poll() is None:
        try:
            with open(f"/proc/{p.pid}/status") as f:
                for line in f:
                    if line.startswith("RssAnon:"):
                        peak = max(peak, int(line.split()[1]))
        except OSError:
            pass
        time.sleep(0.0005)
    return time.perf_counter() - start, peak
commands = {
    "ryn": [ryn, "--data", os.path.join(work, "data"), "--play", "6-100", "--screenshot", os.path.join(work, "ryn.png")],
    "sgt-untangle": [peer, "--screenshot", os.path.join(work, "untangle.png")],
}
results = {name: [] for name in commands}
for _ in range(15):
    for name, cmd in commands.items():
        results[name].append(run(cmd))
median = {}
for name, runs in results.items():
    median[name] = statistics.median(t for t, _ in runs)
    print(f"{name}: median {1000 * median[name]:.1f} ms, peak RssAnon {max(m for _, m in runs) / 1024:.1f} MB")
print(f"ratio: {median['ryn'] / median['sgt-untangle']:.2f}")
PY
