#!/usr/bin/env bash
# The frame's logic (processor ms of the main thread: rules, paths, physics, posing) of two builds side by side, with
# every frame drawn, in each level at the day and hour when it holds the most people (as bench/soak.sh has them).
# The builds take turns, level by level and round by round, so that what else the machine does falls on both alike;
# each line is one walk: round, level, build, the logic's mean and 99th percentile in ms; at the end, for each level
# and build, the mean of those over the rounds, and their lowest and highest. Pin it to cores of its own:
#   [ROUNDS=3] [LEVELS="scene_park ..."] taskset -c 8-14 bench/logic.sh BEFORE AFTER
# where BEFORE and AFTER are talvik-play programs (a copy of the one built before a change, and the one after).
# Drawn frames cost two to three times what they cost undrawn because a picture in software sweeps the cache that all
# the cores share, not only its own core's: undrawn frames that first pass 64 MiB through the caches
# (`talvik-play --sweep-caches 64`) cost some two thirds as much, 1 MiB barely more. So the frames gain nothing on a
# thread and core of their own, in turn with the drawing: measured so, they cost the same as on one thread.
set -euo pipefail
[ $# -eq 2 ] || { sed -n '2,7p' "$0" >&2 && exit 2; }
export ALSOFT_DRIVERS=null

# level day hour
busiest=(
    "scene_school 2 10.9"
    "scene_jinja 2 9.05"
    "scene_akihabara 7 11.5"
    "scene_park 7 11.5"
    "scene_apart 2 8"
)

walk() {
    printf 'anti_aliasing 4\nstart 0\nset player.daycount %s\nset player.timecount %s\nlevel %s\n' "$2" "$3" "$1"
    printf 'down w\nwait 120\ndown d\nwait 120\n'
}

logic() {
    python3 -c '
import json, sys
got = json.loads(sys.stdin.read().strip().splitlines()[-1])
print("%.3f %.3f" % (got["logic_ms_mean"], got["logic_ms_p99"]))'
}

walks=$(mktemp)
trap 'rm -f "$walks"' EXIT
for round in $(seq "${ROUNDS:-3}"); do
    for row in "${busiest[@]}"; do
        read -r level day hour <<<"$row"
        case " ${LEVELS:-$level} " in *" $level "*) ;; *) continue ;; esac
        for build in "$@"; do
            printf '%s %s %s %s\n' "$round" "$level" "$build" "$(walk "$level" "$day" "$hour" | "$build" --draw --stats - | logic)" |
                tee -a "$walks"
        done
    done
done
echo "level build: logic mean (lowest-highest), p99 (lowest-highest) ms"
awk '{ key = $2 " " $3; if (!(key in n)) order[++keys] = key
       n[key]++; mean[key] += $4; p99[key] += $5
       if (n[key] == 1 || $4 < lo[key]) lo[key] = $4; if ($4 > hi[key]) hi[key] = $4
       if (n[key] == 1 || $5 < plo[key]) plo[key] = $5; if ($5 > phi[key]) phi[key] = $5 }
     END { for (i = 1; i <= keys; i++) { k = order[i]
           printf "%s: %.3f (%.3f-%.3f), %.3f (%.3f-%.3f)\n", k, mean[k] / n[k], lo[k], hi[k], p99[k] / n[k], plo[k], phi[k] } }' "$walks"
