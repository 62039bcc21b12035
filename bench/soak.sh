#!/usr/bin/env bash
# An hour of random play in each level on the day and at the hour when it holds the most people: the college as its
# pupils leave and its visitors come, the shrine as its visitors come, the district and the park on the rest day, when
# a named student keeps a seat there too; and the park again from a kiss in its guard's sight, so that a chase runs,
# once as the player stands and once as she runs for the river, so that the guard gives up.
# talvik-play's soak fails on a warning, a walker stuck, at the origin or out of the world, an animal out of the
# world, a chase that does not end or that fines more than once, and on a screen that cannot be left.
#   [MINUTES=60] [SEED=1] [PLAY=talvik-play] bench/soak.sh
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
play=${PLAY:-$here/../build/release/talvik-play}
export ALSOFT_DRIVERS=null

# level, day, hour
busiest=(
    "scene_school 2 10.9"
    "scene_school 3 10.9"
    "scene_jinja 2 9.05"
    "scene_akihabara 7 11.5"
    "scene_park 7 11.5"
    "scene_apart 2 8"
    "scene_intro - -"
    "scene_park chase -"
    "scene_park getaway -"
)

failed=0
for row in "${busiest[@]}"; do
    read -r level day hour <<<"$row"
    printf '%-16s day %s %5s  ' "$level" "$day" "$hour"
    if [ "$level" = scene_intro ]; then
        script="start 2"
    elif [ "$day" = chase ]; then
        script="include $here/../tests/play/park/kiss_in_sight.steps"
    elif [ "$day" = getaway ]; then
        # The soak takes over in the river, before the guard has quite given her up.
        script="include $here/../tests/play/park/getaway.steps
wait 120"
    else
        script="start 0
set player.daycount $day
set player.timecount $hour
level $level"
    fi
    # The figures, and what became of the chases where there were any.
    if ! printf '%s\nsoak %s\n' "$script" "${MINUTES:-60}" | "$play" --seed "${SEED:-1}" --stats - | grep -E '^(soak: |\{)'; then
        failed=1
    fi
done
exit $failed
