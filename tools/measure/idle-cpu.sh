#!/usr/bin/env bash
# CPU the game spends on a still board with one small animation: runs `ryn --play 6-100` in a
# 540 x 960 window (RYN_MEASURE_SIZE=WxH for another) on a private Xvfb display with the software
# renderer, presses on node 0 and lets go (the stroke has started, so the ring round its end pulses),
# then prints the game's CPU time (from /proc/PID/stat) over 30 s as a share of one core.
# Needs xvfb and xdotool.
# Usage: tools/measure/idle-cpu.sh [path/to/ryn]   (default build/release/src/app/ryn)
set -euo pipefail
cd "$(dirname "$0")/../.."
ryn=$(realpath "${1:-build/release/src/app/ryn}")
display=:${RYN_MEASURE_DISPLAY:-79}
size=${RYN_MEASURE_SIZE:-540x960}
width=${size%x*} height=${size#*x}
seconds=${RYN_MEASURE_SECONDS:-30}
data=$(mktemp -d)
Xvfb "$display" -screen 0 1800x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
DISPLAY=$display SDL_RENDER_DRIVER=${RYN_MEASURE_RENDERER:-software} "$ryn" --data "$data" --width "$width" --height "$height" --play 6-100 >/dev/null 2>&1 &
game=$!
sleep 2
# The 1080 x 1920 layout is scaled to the window's height and centred across it.
read -r x y < <(python3 - "$width" "$height" <<'PY'
import re, sys
width, height = int(sys.argv[1]), int(sys.argv[2])
graph = re.search(r'<graph>([^<]*)</graph>', open('assets/Levels/6/100.xml').read()).group(1).split(' ')
scale = height / 1920
print(int((width - 1080 * scale) / 2 + int(graph[3]) * scale), int((1920 - int(graph[4])) * scale))
PY
)
window=$(DISPLAY=$display xdotool search --sync --pid "$game" | head -1)
DISPLAY=$display xdotool mousemove --window "$window" "$x" "$y" mousedown 1
sleep 0.3
DISPLAY=$display xdotool mouseup 1
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks); start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks); stop=$(date +%s.%N)
hz=$(getconf CLK_TCK)
python3 -c "cpu=($after-$before)/$hz; wall=$stop-$start; print(f'idle CPU, stroke started, finger up: {cpu:.2f} s over {wall:.2f} s: {100*cpu/wall:.2f} % of one core')"
