#!/usr/bin/env bash
# A soak that must fail on a player who cannot get out of where she stands.
# shellcheck source-path=SCRIPTDIR source=failures.sh
source "$(dirname "$0")/failures.sh"

# The player put down in the Ferris wheel's pit, whose fence she cannot get over: every walk out is refused.
play 1 'the player is trapped at .*: every walk for 60 s was refused, 3 in a row' \
    $'start 0\nlevel scene_park\nset @obj_player.position [1.5, 0.5, 29.4]\nsoak 10 here'

exit $failed
