# Sourced by the measuring scripts: starts `ryn --play 6-100` ($ryn) in a window of RYN_MEASURE_SIZE
# (default 540x960) on a private Xvfb display ($display) with the software renderer, and sets $game
# (its pid), $window, and $x $y (node 0 in window pixels); `ticks` reads the game's CPU ticks.
data=$(mktemp -d)
size=${RYN_MEASURE_SIZE:-540x960}
width=${size%x*} height=${size#*x}
Xvfb "$display" -screen 0 1800x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
DISPLAY=$display SDL_RENDER_DRIVER=${RYN_MEASURE_RENDERER:-software} "$ryn" --data "$data" --width "$width" \
  --height "$height" --play 6-100 >/dev/null 2>&1 &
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
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
