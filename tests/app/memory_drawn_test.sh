#!/usr/bin/env bash
# Level changes between the college and the flat, each level drawn, leave the heap as it was. The shrine and the
# district, and the park and the flat, are drawn by memory_drawn_streets_test.sh and memory_drawn_park_test.sh beside
# it; each level's share of the heap that may be added is that of the five together.
set -euo pipefail
cd "$1"
export ROUNDS=33
# shellcheck source-path=SCRIPTDIR source=memory_rounds.sh
source "$(dirname "$0")/memory_rounds.sh"
check 820 "shot $scratch/level.png" school apart
