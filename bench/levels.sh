#!/usr/bin/env bash
# For each level, at 1280x720 with shadows and without anti-aliasing: the figures of talvik-play --stats over a walk with
# every frame drawn, and then the mean and the worst of the player's views from all over it.
# HOUR sets the clock before each level loads, so that its people are those of that hour (11.5 has a level at its
# busiest: the college's pupils going home and its visitors coming in).
#   [PLACES=12] [LEVELS="scene_park ..."] [HOUR=11.5] bench/levels.sh [talvik-play options]
set -euo pipefail
play=$(dirname "$(readlink -f "$0")")/../build/release/talvik-play
export ALSOFT_DRIVERS=null

steps_into() {
    echo 'anti_aliasing 0'
    case $1 in
        scene_start) ;;
        scene_intro) echo 'start 2' ;;
        *)
            echo 'start 0'
            [ -z "${HOUR:-}" ] || echo "set player.timecount $HOUR"
            echo "level $1"
            ;;
    esac
}

for level in ${LEVELS:-scene_start scene_intro scene_apart scene_school scene_jinja scene_park scene_akihabara}; do
    printf '%-16s walk ' "$level"
    { steps_into "$level"; printf 'down w\nwait 120\ndown d\nwait 120\n'; } | "$play" --draw --stats "$@" -
    [ "$level" != scene_start ] || continue
    printf '%-16s tour ' "$level"
    { steps_into "$level"; echo "tour ${PLACES:-12}"; } | "$play" "$@" -
done
