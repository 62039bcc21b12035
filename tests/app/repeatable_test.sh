#!/usr/bin/env bash
# A script and a seed decide the whole game, whether or not anybody is looking.
set -euo pipefail
cd "$1"

hash_after_play() {
    ./talvik-play --size 320x180 --stats "$@" - <<<$'start 0\nlevel scene_park\ndown w\nwait 60\ndown d\nwait 60' |
        grep -o '"state_hash":"[0-9a-f]*"'
}

unseen=$(hash_after_play --seed 5)
again=$(hash_after_play --seed 5)
drawn=$(hash_after_play --seed 5 --draw)
other=$(hash_after_play --seed 6)
printf '%s\n' "unseen $unseen" "again $again" "drawn $drawn" "other seed $other"
[ "$unseen" = "$again" ] && [ "$unseen" = "$drawn" ] && [ "$unseen" != "$other" ]
