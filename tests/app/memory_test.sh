#!/usr/bin/env bash
# A hundred level changes without drawing leave the heap as it was.
set -euo pipefail
cd "$1"
# shellcheck source-path=SCRIPTDIR source=memory_rounds.sh
source "$(dirname "$0")/memory_rounds.sh"
check 512 'wait 1'
