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
seconds=${RYN_MEASURE_SECONDS:-30}
. tools/measure/board-window.sh
DISPLAY=$display xdotool mousemove --window "$window" "$x" "$y" mousedown 1
sleep 0.3
DISPLAY=$display xdotool mouseup 1
sleep 1
before=$(ticks); start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks); stop=$(date +%s.%N)
hz=$(getconf CLK_TCK)
python3 -c "cpu=($after-$before)/$hz; wall=$stop-$start; print(f'idle CPU, stroke started, finger up: {cpu:.2f} s over {wall:.2f} s: {100*cpu/wall:.2f} % of one core')"
