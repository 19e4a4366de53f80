# Sourced by the measuring scripts: starts `ryn --play $level` ($ryn; level 6-100 unless set) in a
# window of RYN_MEASURE_SIZE (default 540x960) on a private Xvfb display ($display) with the software
# renderer, its log in $data/ryn.log, and sets $game (its pid), $window, and $x $y (node 0 in window
# pixels); `ticks` reads the game's CPU ticks. RYN_MEASURE_WRAP runs the game under a tool (such as
# `heaptrack -o FILE`); $game is then the game below it, and $wrapper the tool.
data=$(mktemp -d)
level=${level:-6-100}
size=${RYN_MEASURE_SIZE:-540x960}
width=${size%x*} height=${size#*x}
Xvfb "$display" -screen 0 1800x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
# shellcheck disable=SC2086  # the wrapping tool's words
DISPLAY=$display SDL_RENDER_DRIVER=${RYN_MEASURE_RENDERER:-software} ${RYN_MEASURE_WRAP:-} "$ryn" --data "$data" --width "$width" \
  --height "$height" --play "$level" >"$data/ryn.log" 2>&1 &
game=$! wrapper=$!
sleep 2
[ -n "${RYN_MEASURE_WRAP:-}" ] && game=$(pgrep -P "$wrapper" -x "$(basename "$ryn")")
# The 1080 x 1920 layout is scaled to the window's height and centred across it.
read -r x y < <(python3 - "$width" "$height" "assets/Levels/${level/-//}.xml" <<'PY'
import re, sys
width, height = int(sys.argv[1]), int(sys.argv[2])
graph = re.search(r'<graph>([^<]*)</graph>', open(sys.argv[3]).read()).group(1).split(' ')
scale = height / 1920
print(int((width - 1080 * scale) / 2 + int(graph[3]) * scale), int((1920 - int(graph[4])) * scale))
PY
)
window=$(DISPLAY=$display xdotool search --sync --pid "$game" | head -1)
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
