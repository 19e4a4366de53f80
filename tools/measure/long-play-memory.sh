#!/usr/bin/env bash
# Memory through a long play in one process, as a player meets it: `ryn --play 1-1` in a 540 x 960
# window on a private Xvfb display with the software renderer, a fresh data folder. Draws the
# solutions of levels 1-1 to 1-20 (from the level files) with xdotool, each one's results panel, a
# rewarded video on the first panels that offer one, the interstitials on Next (from the sixth clear
# on), the theme pop-up, the pause, settings and language panels (Korean chosen, then English again), then the level list, the worlds, the main menu, the
# block level list and block level 1, cleared, and block level 2. Prints RssAnon (/proc/PID/status)
# at every screen, the highest RssAnon sampled every 20 ms all through, and the peak RSS (VmHWM).
# Needs xvfb and xdotool. RYN_MEASURE_WRAP="heaptrack -o FILE" profiles the heap of the same run
# (with RYN_MEASURE_PACE=3, which makes every wait three times as long).
# Usage: tools/measure/long-play-memory.sh [path/to/ryn]   (default build/release/src/app/ryn)
set -euo pipefail
cd "$(dirname "$0")/../.."
ryn=$(realpath "${1:-build/release/src/app/ryn}")
command -v xdotool >/dev/null || apt-get install -y -qq xdotool >/dev/null
display=:${RYN_MEASURE_DISPLAY:-76}
level=1-1
RYN_MEASURE_SIZE=540x960  # the positions below are window pixels of this size
. tools/measure/board-window.sh
python3 - "$display" "$window" "$game" "$data/ryn.log" <<'PY'
import os, re, subprocess, sys, threading, time
display, window, game, log = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
env = {"DISPLAY": display}
pace = float(os.environ.get("RYN_MEASURE_PACE", "1"))  # slower for a game under a profiler

# Window pixels of the 540 x 960 window: half the 1080 x 1920 layout.
RESULTS_NEXT, RESULTS_VIDEO = (270, 592), (270, 732)
AD_CLOSE = (455, 207)
PAUSE, PAUSE_RESUME, PAUSE_LEVELS, PAUSE_SETTINGS = (40, 125), (270, 450), (270, 540), (270, 630)
SETTINGS_LANGUAGE, SETTINGS_CLOSE = (270, 725), (270, 800)
ENGLISH, KOREAN, LANGUAGE_CLOSE = (270, 420), (270, 495), (270, 610)
THEME_WHITE = (175, 510)
MENU_BLOCKS, BLOCK_LEVEL_1, BLOCK_NEXT = (270, 565), (93, 280), (270, 490)
# Block level 1: the 2 x 2 block to the board's left columns, the 1 x 2 block to its right one.
BLOCK_MOVES = [((60, 272), (228, 145)), ((165, 272), (291, 145))]
VIDEOS_WANTED = 2


def status(field):
    with open(f"/proc/{game}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


peak_anon = 0
sampling = True


def sample():
    global peak_anon
    while sampling:
        peak_anon = max(peak_anon, status("RssAnon"))
        time.sleep(0.02)


def wait(seconds):
    time.sleep(seconds * pace)


def xdo(*args):
    subprocess.run(["xdotool", *args], env=env, check=True)


def click(point, after=1.0):
    xdo("mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1")
    wait(after)


def drag(points, steps=5, after=0.0):
    xdo("mousemove", "--window", window, str(points[0][0]), str(points[0][1]), "mousedown", "1")
    wait(0.05)
    for a, b in zip(points, points[1:]):
        for k in range(1, steps + 1):
            xdo("mousemove", "--window", window, str(int(a[0] + (b[0] - a[0]) * k / steps)),
                str(int(a[1] + (b[1] - a[1]) * k / steps)))
            wait(0.01)
    xdo("mouseup", "1")
    wait(after)


def key(name, after=2.0):
    xdo("key", "--window", window, name)
    wait(after)


def solution(world, level):
    text = open(f"assets/Levels/{world}/{level}.xml").read()
    stroke = [int(n) for n in re.search(r"<solution>([^<]*)</solution>", text).group(1).split()]
    graph = re.search(r"<graph>([^<]*)</graph>", text).group(1).split()
    # After the counts, each node is its kind, x and y in layout pixels from the bottom left.
    nodes = [(int(graph[3 + 3 * i]) / 2, (1920 - int(graph[4 + 3 * i])) / 2) for i in range(int(graph[0]))]
    return [nodes[n] for n in stroke]


shown_so_far = 0


def newly_shown(what):
    """Whether the log reports a house ad of this kind shown since the last look."""
    global shown_so_far
    lines = [l for l in open(log, errors="replace") if "house ad shown: " in l]
    fresh = lines[shown_so_far:]
    shown_so_far = len(lines)
    return any(what in l for l in fresh)


rows = []


def note(screen):
    rows.append((screen, status("RssAnon")))
    print(f"{screen:34} RssAnon {rows[-1][1] / 1024:6.1f} MB", flush=True)


def first_frame_drawn(timeout=60):
    end = time.time() + timeout
    while time.time() < end and "first frame of" not in open(log, errors="replace").read():
        time.sleep(0.1)


first_frame_drawn()
wait(1.0)  # the board takes touches once its intro has run
threading.Thread(target=sample, daemon=True).start()
videos = interstitials = 0
for level in range(1, 21):
    note(f"play 1-{level}" + (", theme pop-up" if level == 4 else ""))
    if level == 3:
        click(PAUSE); note("pause panel")
        click(PAUSE_SETTINGS); note("settings")
        click(SETTINGS_LANGUAGE); note("language")
        click(KOREAN); note("language, Korean chosen")
        click(ENGLISH)
        click(LANGUAGE_CLOSE); click(SETTINGS_CLOSE); click(PAUSE_RESUME)
    if level == 4:  # the theme pop-up, offered once three levels are cleared
        click(THEME_WHITE, 1.5)
    drag(solution(1, level), after=1.6)
    note(f"results 1-{level}")
    if videos < VIDEOS_WANTED:
        click(RESULTS_VIDEO, 0.5)
        if newly_shown("rewarded video"):
            videos += 1
            note("rewarded video")
            wait(5.5)
            note("rewarded video, paid")
            click(AD_CLOSE, 1.5)
            note(f"results 1-{level}, after the video")
    click(RESULTS_NEXT, 1.5)
    if newly_shown("interstitial"):
        interstitials += 1
        note("interstitial")
        click(AD_CLOSE, 1.0)
note("play 1-21")
click(PAUSE); click(PAUSE_LEVELS, 2.0); note("level list")
key("Escape"); note("worlds")
key("Escape"); note("main menu")
click(MENU_BLOCKS, 2.0); note("block level list")
click(BLOCK_LEVEL_1, 2.0); note("block level 1")
for a, b in BLOCK_MOVES:
    drag([a, b], steps=8, after=0.7)
wait(1.5)
note("block level 1 cleared")
click(BLOCK_NEXT, 2.0); note("block level 2")
sampling = False
time.sleep(0.05)
print(f"rewarded videos {videos}, interstitials {interstitials}")
print(f"highest RssAnon {max(peak_anon, *(r for _, r in rows)) / 1024:.1f} MB, "
      f"peak RSS (VmHWM) {status('VmHWM') / 1024:.1f} MB")
PY
if [ -n "${RYN_MEASURE_WRAP:-}" ]; then
    kill "$game"
    wait "$wrapper" || true
fi
