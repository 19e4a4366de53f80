#!/usr/bin/env bash
# Two figures of the game in a real window on a private Xvfb display (no GPU: OpenGL, if tried, runs
# on the CPU): (1) process start to the first drawn frame of "Init", from the game's own log line,
# for a first start on a fresh data folder and for five later starts; (2) the peak private memory
# (RssAnon of /proc/PID/status, so the display's shared libraries do not count) while a finger drags
# over 6-100, on a first start and on a later one. Needs xvfb and xdotool.
# Usage: tools/measure/window-start-memory.sh [path/to/ryn]   (default build/release/src/app/ryn)
set -euo pipefail
cd "$(dirname "$0")/../.."
ryn=$(realpath "${1:-build/release/src/app/ryn}")
display=:${RYN_MEASURE_DISPLAY:-78}
data=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1100x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1

first_frame() {  # $1: data folder
    DISPLAY=$display timeout 2 "$ryn" --data "$1" 2>&1 | sed -n 's/.*first frame of "Init" drawn \([0-9]*\) ms.*/\1/p' || true
}
echo "first frame of Init, first start: $(first_frame "$data/start") ms"
echo -n "first frame of Init, later starts:"
for _ in 1 2 3 4 5; do echo -n " $(first_frame "$data/start")"; done
echo " ms"

peak_while_playing() {  # $1: data folder
    DISPLAY=$display "$ryn" --data "$1" --play 6-100 >/dev/null 2>&1 &
    local game=$! peak=0
    sleep 2
    local window
    window=$(DISPLAY=$display xdotool search --sync --pid "$game" | head -1)
    DISPLAY=$display xdotool mousemove --window "$window" 270 480 mousedown 1
    for i in $(seq 1 80); do
        DISPLAY=$display xdotool mousemove --window "$window" $(( (i * 37) % 400 + 70 )) $(( (i * 53) % 600 + 200 ))
        if (( i % 20 == 0 )); then DISPLAY=$display xdotool mouseup 1 mousedown 1; fi
        local r
        r=$(awk '/RssAnon/ {print $2}' "/proc/$game/status")
        (( r > peak )) && peak=$r
        sleep 0.05
    done
    DISPLAY=$display xdotool mouseup 1
    kill "$game"
    wait "$game" 2>/dev/null || true
    echo "$peak"
}
echo "peak RssAnon playing 6-100, first start: $(peak_while_playing "$data/play") kB"
echo "peak RssAnon playing 6-100, later start: $(peak_while_playing "$data/play") kB"
