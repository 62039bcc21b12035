#!/usr/bin/env bash
# The game as a player meets it: a real 1280x720 window on a virtual X display, the game's own settings (shadows and
# the edge filter), and a walk in each town level by real keys. For each level and each build named, interleaved in
# turns so that the load of a shared machine falls on all alike, it prints the launch to the title's first picture
# with an empty shader folder (cold) and with the one that the launch before filled (warm), and then, of the pictures
# shown more than a second after the level's first, the frame rate, the middle, 99th percentile and longest gap
# between two pictures in ms, and how many gaps were over 50 ms, the longest with their second in the level, how many
# were over 1.3 times the middle and what those did that most pictures do not (made a shader program, uploaded or
# first drew a picture, drew the kept far shadow map anew, cut a mesh, drew the interface afresh), and how the main
# thread spent each picture: the game's frames, the first camera's survey, sending, the wait for the device to finish
# it, and the window's showing it; and the time from continuing the saved game to its level's first picture. The load
# average is printed before each turn. Each level is reached by continuing a game that talvik-play saved at DAY and
# HOUR, which leads home, and taking the map by the door there, all by keys and clicks. With REST the player stands
# that many seconds where the level puts her rather than walking; with SHOTS the screen is kept there at the end.
#   [GAMES="build/release/talvik other/talvik"] [LEVELS="scene_school ..."] [TURNS=2] [DISPLAY_NUMBER=64]
#   [DAY=7] [HOUR=11.5] [REST=seconds] [SHOTS=folder] [KEEP=folder] bench/window.sh
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
games=${GAMES:-$here/../build/release/talvik}
play=${PLAY:-$here/../build/release/talvik-play}
display=:${DISPLAY_NUMBER:-64}
. "$here/real_window.sh"

# A save in slot 1, made without a window.
save_at() {
    "$play" --size 1280x720 --data-dir "$1" - >/dev/null <<EOF
start 0
set player.daycount ${DAY:-7}
set player.timecount ${HOUR:-11.5}
level scene_apart
click gui_phone_btn
wait 30
click gui_pbtn_save
press slot1/btn_save
release
expect @gui_req_text.text "Your game is saved."
EOF
    rm -rf "$1/shaders"
}

# Starts a build on a data folder, logging into the file given; returns once the title has shown for a while.
launch() {
    date +%s.%N >"$3.launched"
    "$1" --size 1280x720 --data-dir "$2" --frame-times "$3" >/dev/null 2>&1 &
    game=$!
    for _ in $(seq 300); do grep -q ' scene_start ' "$3" 2>/dev/null && break || sleep 0.05; done
    sleep 2
}

quit() {
    kill "$game" && wait "$game" 2>/dev/null || true
    game=
}

hold() {
    xdotool keydown "$1" && sleep "$2" && xdotool keyup "$1"
}

# Where each level's button lies on the map, at 1280x720.
declare -A on_map=([scene_school]="460 298" [scene_jinja]="933 298" [scene_park]="686 481" [scene_akihabara]="966 581")

# Continues slot 1 by clicks where the title and its load panel show them at 1280x720, which leads home; from there
# walks to the map by the door and takes it to the level; and walks there.
walk() {
    xdotool mousemove 300 398 click 1 && sleep 1
    date +%s.%N >"$2.continued"
    xdotool mousemove 414 526 click 1
    for _ in $(seq 600); do grep -q " scene_apart " "$2" 2>/dev/null && break || sleep 0.05; done
    sleep 4
    if [ "$1" != scene_apart ]; then
        hold d 0.6 && hold s 2.2 && sleep 0.5 && xdotool key e && sleep 1.5
        # shellcheck disable=SC2086 # a point's two numbers
        xdotool mousemove ${on_map[$1]} click 1
        for _ in $(seq 600); do grep -q " $1 " "$2" 2>/dev/null && break || sleep 0.05; done
        sleep 2
    fi
    if [ -n "${REST:-}" ]; then sleep "$REST"; else hold w 4 && hold d 2 && hold w 3 && hold a 2; fi
    [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/$(basename "$2").png"
}

summarise() {
    python3 - "$@" <<'EOF'
import sys
level, launches, log = sys.argv[1], sys.argv[2:4], sys.argv[4]
def lines(path):
    return [(float(f[0]), float(f[1]), f[2]) + tuple(map(float, f[3:8])) for f in (line.split() for line in open(path)) if len(f) >= 3 and f[0] != "#"]
def launch(path):
    first = next((each[0] for each in lines(path) if each[2] == "scene_start"), None)
    return (first - float(open(path + ".launched").read())) * 1e3 if first else float("nan")
shown = [(each[0], each[1]) + tuple(each[3:]) for each in lines(log) if each[2] == level]
if not shown:
    print("launch cold %.0f warm %.0f ms; the walk never reached %s (a click or a key went astray on a busy machine)" % (
        launch(launches[0]), launch(launches[1]), level))
    sys.exit(0)
start = shown[0][0] if shown else 0
settled = [(each[0] - start,) + each[1:] for each in shown if each[0] - start > 1]
gaps = sorted(each[1] for each in settled)
pick = lambda share: gaps[min(len(gaps) - 1, len(gaps) * share // 100)] if gaps else 0
span = settled[-1][0] - settled[0][0] if len(settled) > 1 else 0
fps = (len(settled) - 1) / span if span else 0
over = [each[:2] for each in settled if each[1] > 50]
slow = "%d, the longest %s" % (len(over), " ".join("%.1fs:%.0f" % each for each in sorted(over, key=lambda each: -each[1])[:6])) if over else ""
# From the click on the saved game to the first picture of the home that it leads to, which the player still sees
# behind the loading picture.
home = next((each[0] for each in lines(log) if each[2] == "scene_apart"), None)
continued = (home - float(open(log + ".continued").read())) * 1e3 if home else float("nan")
print("launch cold %.0f warm %.0f ms, continue to the level %.0f ms; %.1f fps, p50 %.1f p99 %.1f max %.1f ms (p99 %.2f x p50) over %d pictures; over 50 ms: %s" % (
    launch(launches[0]), launch(launches[1]), continued, fps, pick(50), pick(99), gaps[-1] if gaps else 0,
    pick(99) / pick(50) if gaps else 0, len(gaps), slow or "none"))
spent = [each[2:7] for each in settled if len(each) >= 7]
# What the pictures over 1.3 times the middle did that most do not, from the columns after the main thread's times.
kinds = ("programs", "uploads", "decoded", "shadow", "meshes", "interface")
def did(line):
    fields = line.split()
    return [name for name, count in zip(kinds, fields[8:14]) if float(count) > 0]
slow_lines = [line for line in open(log) if not line.startswith("#") and len(line.split()) >= 14 and line.split()[2] == level
              and float(line.split()[0]) - start > 1 and float(line.split()[1]) > 1.3 * pick(50)]
if slow_lines:
    tally = {name: sum(name in did(line) for line in slow_lines) for name in kinds}
    bare = sum(not did(line) for line in slow_lines)
    print("    over 1.3 x p50: %d, with %s; with none of those %d" % (
        len(slow_lines), ", ".join("%s %d" % each for each in tally.items() if each[1]) or "nothing", bare))
if spent:
    mean = lambda column: sum(each[column] for each in spent) / len(spent)
    print("    main thread, mean ms a picture: logic %.1f, survey %.1f, sending %.1f, waiting for the device %.1f, showing %.1f" % (
        mean(0), mean(1), mean(2), mean(3), mean(4)))
EOF
}

save_at "$work/save"
for turn in $(seq "${TURNS:-2}"); do
    for level in ${LEVELS:-scene_school scene_park scene_akihabara scene_jinja scene_apart}; do
        number=0
        for build in $games; do
            number=$((number + 1))
            run=$work/$turn-$level-$number
            rm -rf "$run.data" && cp -r "$work/save" "$run.data"
            echo "turn $turn, $level, $build; load$(uptime | sed 's/.*load average//')"
            launch "$build" "$run.data" "$run.cold" && quit
            launch "$build" "$run.data" "$run.log"
            walk "$level" "$run.log" && quit
            printf '  '
            summarise "$level" "$run.cold" "$run.log" "$run.log"
        done
    done
done
