#!/usr/bin/env bash
# A hundred level changes leave the heap as it was, with and without drawing.
set -euo pipefail
cd "$1"
allowed_growth=2048  # KiB
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# rounds COUNT COMMAND-IN-EACH-LEVEL
rounds() {
    for _ in $(seq "$1"); do
        for level in school jinja park akihabara apart; do printf 'level scene_%s\n%s\n' $level "$2"; done
    done
    echo memory
}

for in_each_level in 'wait 1' "shot $scratch/level.png"; do
    # The first rounds fill the caches.
    figures=$({ echo 'start 0'; rounds 2 "$in_each_level"; rounds 20 "$in_each_level"; } | ./talvik-play --size 320x180 -)
    { read -r before _; read -r after peak; } <<<"$figures"
    echo "$in_each_level: $before KiB, then $after KiB; at most $peak MiB resident"
    ((after - before < allowed_growth))
done
