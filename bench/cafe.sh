#!/usr/bin/env bash
# The district while its tea room is busy: the figures of talvik-play --stats over four minutes in which guests walk
# in every 6 s while a table is free, order, are served by the waitress, eat and leave, and then over a day's job at
# the cafe. Prints how many guests were in the room at the end of the first. The school day's budget is 0.4 ms of
# logic a frame.
#   bench/cafe.sh [talvik-play options]
set -euo pipefail
play=$(dirname "$(readlink -f "$0")")/../build/release/talvik-play
export ALSOFT_DRIVERS=null

printf 'walk-ins  '
printf 'start 0\nlevel scene_akihabara\nplace wp_rest\nwait 14400\nprint count(npc_customer)\n' | "$play" --stats "$@" - | tr '\n' ' '
echo
printf 'job       '
(cd "$(dirname "$(readlink -f "$0")")/../tests/play/cafe" && "$play" --seed 4 --stats "$@" job.play | tail -1)
