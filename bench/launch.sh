#!/usr/bin/env bash
# The launch to the title's first picture, step by step, in a real 1280x720 window on a virtual X display. For each
# build named, interleaved in turns so that the load of a shared machine falls on all alike, it launches once cold,
# with an empty data folder and an empty cache of the driver's, and once warm, with both as the cold launch left them,
# and prints where the time went: loading the program and its libraries, the window with its GL context, the sound
# device, the boot (the checks of the levels), then each picture up to the title's first: the game's frames before it,
# the survey of its first camera, sending it, waiting for the device and showing it. Then the mean of each over the
# turns. The load average is printed before each turn.
#   [GAMES="build/release/talvik other/talvik"] [TURNS=3] [DISPLAY_NUMBER=65] [SHOTS=folder] bench/launch.sh
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
games=${GAMES:-$here/../build/release/talvik}
display=:${DISPLAY_NUMBER:-65}
. "$here/real_window.sh"

# Launches a build on a data folder and a driver's cache, logging into the file given, and ends it once the title has
# shown for a second; with SHOTS, the screen is kept then.
launch() {
    date +%s.%N >"$4.launched"
    MESA_SHADER_CACHE_DIR=$3 "$1" --size 1280x720 --data-dir "$2" --frame-times "$4" >/dev/null 2>&1 &
    game=$!
    for _ in $(seq 600); do grep -q ' scene_start ' "$4" 2>/dev/null && break || sleep 0.05; done
    sleep 1
    [ -z "${SHOTS:-}" ] || import -window root -display "$display" "$SHOTS/$(basename "$4").png"
    kill "$game" && wait "$game" 2>/dev/null || true
    game=
}

breakdown() {
    python3 - "$@" <<'EOF'
import json, sys
launched = float(open(sys.argv[1] + ".launched").read())
steps, pictures = {}, []
for f in (line.split() for line in open(sys.argv[1])):
    if f and f[0] == "#": steps[f[2]] = float(f[1])
    elif len(f) >= 8: pictures.append((float(f[0]), f[2]) + tuple(map(float, f[3:8])))
title = next((i for i, each in enumerate(pictures) if each[1] == "scene_start"), None)
if title is None or "boot" not in steps:
    print(json.dumps(None)); sys.exit(0)
ms = lambda later, earlier: (later - earlier) * 1e3
found = {"total": ms(pictures[title][0], launched), "process": ms(steps["main"], launched),
         "window": ms(steps["window"], steps["main"]), "audio": ms(steps["audio"], steps["window"]),
         "boot": ms(steps["boot"], steps["audio"])}
names = ("frames", "survey", "sending", "finish", "showing")
for name, spent in zip(names, pictures[0][2:]): found["first picture " + name] = spent
if title > 0:
    found["pictures between"] = ms(pictures[title - 1][0], pictures[0][0])
    for name, spent in zip(names, pictures[title][2:]): found["title " + name] = spent
print(json.dumps(found))
EOF
}

for turn in $(seq "${TURNS:-3}"); do
    number=0
    for build in $games; do
        number=$((number + 1))
        run=$work/$turn-$number
        mkdir -p "$run.data" "$run.driver"
        echo "turn $turn, $build; load$(uptime | sed 's/.*load average//')"
        for kind in cold warm; do
            launch "$build" "$run.data" "$run.driver" "$run.$kind"
            breakdown "$run.$kind" >"$work/$number.$kind.$turn.json"
            printf '  %s %s\n' "$kind" "$(cat "$work/$number.$kind.$turn.json")"
        done
    done
done

python3 - "$work" "${TURNS:-3}" $games <<'EOF'
import json, sys
work, turns, games = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
for number, build in enumerate(games, 1):
    for kind in ("cold", "warm"):
        runs = [json.load(open("%s/%d.%s.%d.json" % (work, number, kind, turn))) for turn in range(1, turns + 1)]
        runs = [each for each in runs if each]
        if not runs:
            print("%s %s: the title never showed" % (build, kind)); continue
        mean = {key: sum(each.get(key, 0) for each in runs) / len(runs) for key in runs[0]}
        print("%s %s, mean ms of %d: %s" % (build, kind, len(runs), ", ".join("%s %.0f" % each for each in mean.items())))
EOF
