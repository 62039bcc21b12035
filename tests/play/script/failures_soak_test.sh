#!/usr/bin/env bash
# Short soaks that must fail on what they were given to find.
# shellcheck source-path=SCRIPTDIR source=failures.sh
source "$(dirname "$0")/failures.sh"

# An order left open on a cafe table with no countdown is one that never ends.
play 1 'the order 33004 on .*table1/obj_screen has stood at 180 s for 3 s' \
    $'start 0\nlevel scene_akihabara\nset @table1/obj_screen.order_id "33004"\nsoak 1'

# The waitress, halted on her way to a table, never gets there.
play 1 'obj_npc_waitress has been on her way to table[0-5] for 30 s' \
    $'start 0\nlevel scene_akihabara\nuntil @obj_npc_waitress.sub_behavior "serve" 7200\nset @obj_npc_waitress.speed 0\nsoak 2 here'
# A guard whose circuit lies out of reach stands where she is.
play 1 'npc_vera has been stuck at .* for 20 s' \
    $'start 0\nlevel scene_park\nset @wp_guard_gate.position [400, 0, 400]\nset @wp_guard_fountain.position [400, 0, 400]\nset @wp_guard_kiosk.position [400, 0, 400]\nset @wp_guard_lagoon.position [400, 0, 400]\nsoak 3 here'
# A townsperson put down at the origin, where a position that was never set puts her.
play 1 'npc_teacher was put down at the origin, at \[0,0,0\]' \
    $'start 0\nlevel scene_school\nset @npc_teacher.position [0, 0, 0]\nsoak 1 here'
# And one put down below the ground.
play 1 'npc_teacher is out of the world at \[0,-20,0\]' \
    $'start 0\nlevel scene_school\nset @npc_teacher.position [0, -20, 0]\nsoak 1 here'
# A bat lost below the ground.
play 1 'obj_bat0 is out of the world at \[0,-20,0\]' $'start 0\nlevel scene_jinja\nset @obj_bat0.position [0, -20, 0]\nsoak 1 here'

exit $failed
