#!/usr/bin/env bash
# A soak at the cafe job that must fail on a job that never ends.
# shellcheck source-path=SCRIPTDIR source=failures.sh
source "$(dirname "$0")/failures.sh"

# A job that makes no more guests never ends.
play 1 'the cafe job has gone 600 s with no guest coming or going, [0-4] of 5 gone' \
    "$job"$'\nset @obj_cafe.npc_count 5\nsoak 17 here working'

exit $failed
