#!/usr/bin/env bash
# CPU the game spends while a finger drags on the largest board: runs `ryn --play 6-100` in a
# 540 x 960 window (RYN_MEASURE_SIZE=WxH for another) on a private Xvfb display with the software renderer, presses on node 0 and
# circles the mouse around it for 5 s with xdotool, and prints the game's CPU time (from
# /proc/PID/stat) over that drag as a share of one core. Needs xvfb; installs xdotool if missing.
# Usage: tools/measure/drag-cpu.sh [path/to/ryn]   (default build/release/src/app/ryn)
set -euo pipefail
cd "$(dirname "$0")/../.."
ryn=$(realpath "${1:-build/release/src/app/ryn}")
command -v xdotool >/dev/null || apt-get install -y -qq xdotool >/dev/null
display=:${RYN_MEASURE_DISPLAY:-77}
. tools/measure/board-window.sh
DISPLAY=$display xdotool mousemove --window "$window" "$x" "$y" mousedown 1
[ -n "${RYN_MEASURE_PERF:-}" ] && perf record -g -o "$RYN_MEASURE_PERF" -p "$game" -- sleep 5 >/dev/null 2>&1 &
before=$(ticks); start=$(date +%s.%N)
python3 - "$display" "$window" "$x" "$y" <<'PY'
import math, subprocess, sys, time
display, window, x, y = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
env = {"DISPLAY": display}
end = time.time() + 5
a = 0.0
while time.time() < end:
    a += 0.15
    subprocess.run(["xdotool", "mousemove", "--window", window, str(int(x + 30 * math.cos(a))), str(int(y + 30 * math.sin(a)))], env=env)
    time.sleep(0.01)
PY
after=$(ticks); stop=$(date +%s.%N)
DISPLAY=$display xdotool mouseup 1
hz=$(getconf CLK_TCK)
python3 -c "import sys; cpu=($after-$before)/$hz; wall=$stop-$start; print(f'drag CPU {cpu:.2f} s over {wall:.2f} s: {100*cpu/wall:.1f} % of one core')"
