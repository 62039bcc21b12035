#!/usr/bin/env bash
# A soak at the cafe job that must fail on a guest who never leaves.
# shellcheck source-path=SCRIPTDIR source=failures.sh
source "$(dirname "$0")/failures.sh"

# A guest whose dish can never be put down, with an order that counts far past its time, never leaves. At work, as
# the soak keeps at it there and so stays in the room.
play 1 'npc_customer, a guest at table [0-5], has not left in 600 s \("order", 6\)' \
    "$job"$'\npick t ["0", "1", "2", "3", "4", "5"] @table*/obj_screen.order_id {"not": "0"} 7200\nset @table$t/obj_spawn_top.array_ref "none"\nset @table$t/obj_screen.counter 100000\nsoak 11 here working'

exit $failed
