#!/usr/bin/env bash
# The story's endings played whole over a range of seeds: the eviction, and the confession and the bonfire with each
# student who can be won, with the courtship besides. CI plays each once, with its own seed; this shows that they hold
# whatever the chance of the day.
#   [FIRST=1] [LAST=8] [JOBS=3] [PLAY=talvik-play] bench/endings.sh
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
play=${PLAY:-$here/../build/release/talvik-play}
export ALSOFT_DRIVERS=null
scripts=("$here"/../tests/play/playthroughs/ending_*.play "$here/../tests/play/playthroughs/courtship.play")
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

for script in "${scripts[@]}"; do
    name=$(basename "$script" .play)
    for seed in $(seq "${FIRST:-1}" "${LAST:-8}"); do
        while [ "$(jobs -rp | wc -l)" -ge "${JOBS:-3}" ]; do sleep 1; done
        ("$play" --seed "$seed" "$script" >"$log/$name.$seed" 2>&1 && touch "$log/$name.$seed.ok") &
    done
done
wait

passed=0 failed=0
for script in "${scripts[@]}"; do
    name=$(basename "$script" .play)
    held=()
    for seed in $(seq "${FIRST:-1}" "${LAST:-8}"); do
        if [ -e "$log/$name.$seed.ok" ]; then
            held+=("$seed") passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "$name, seed $seed:"
            sed 's/^/    /' "$log/$name.$seed"
        fi
    done
    printf '%-18s holds for seeds: %s\n' "$name" "${held[*]:-none}"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
