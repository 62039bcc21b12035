#!/usr/bin/env bash
# Prints the figures of talvik-play --stats for each level: a walk and a look round, with every frame drawn.
#   bench/levels.sh [talvik-play options]
set -euo pipefail
play=$(dirname "$(readlink -f "$0")")/../build/release/talvik-play

stroll='down w
wait 120
down d
wait 240'

measure() {
    printf '%-16s ' "$1"
    ALSOFT_DRIVERS=null "$play" --draw --stats "${@:3}" - <<<"$2"
}

measure scene_start 'wait 360' "$@"
measure scene_intro "start 2"$'\n'"$stroll" "$@"
for level in scene_apart scene_school scene_jinja scene_park scene_akihabara; do
    measure $level "start 0"$'\n'"level $level"$'\n'"$stroll" "$@"
done
