#!/usr/bin/env bash
# A hundred level changes without drawing leave the heap as it was. As the five levels fill their caches the heap grows
# in steps of up to some 200 KiB, at rounds that the content decides, until about the 28th: thirty rounds fill them
# before the early heaps are read, so that where the steps fall does not count, and a leak of a few KiB a level change
# still does.
set -euo pipefail
cd "$1"
export ROUNDS=50
# shellcheck source-path=SCRIPTDIR source=memory_rounds.sh
source "$(dirname "$0")/memory_rounds.sh"
check 512 'wait 1'
