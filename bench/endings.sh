#!/usr/bin/env bash
# The story's endings played whole over a range of seeds: the eviction, and the confession and the bonfire with each
# student who can be won, with the courtship besides. CI plays each once, with its own seed; this shows that they hold
# whatever the chance of the day, and how long each takes to play at full speed.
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
        (
            start=$SECONDS
            "$play" --seed "$seed" "$script" >"$log/$name.$seed" 2>&1 && touch "$log/$name.$seed.ok"
            echo $((SECONDS - start)) >"$log/$name.$seed.seconds"
        ) &
    done
done
wait

passed=0 failed=0
for script in "${scripts[@]}"; do
    name=$(basename "$script" .play)
    held=() longest=0 total=0
    for seed in $(seq "${FIRST:-1}" "${LAST:-8}"); do
        seconds=$(cat "$log/$name.$seed.seconds")
        total=$((total + seconds)) longest=$((seconds > longest ? seconds : longest))
        if [ -e "$log/$name.$seed.ok" ]; then
            held+=("$seed") passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "$name, seed $seed:"
            sed 's/^/    /' "$log/$name.$seed"
        fi
    done
    runs=$(("${LAST:-8}" - "${FIRST:-1}" + 1))
    printf '%-18s holds for seeds: %-16s %3d s a run, %3d s at most\n' "$name" "${held[*]:-none}" $((total / runs)) \
        "$longest"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
