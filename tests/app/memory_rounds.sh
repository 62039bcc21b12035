# shellcheck shell=bash
# Shared by the two memory tests, which run side by side: a hundred level changes leave the heap as it was.
# Sourced with the build folder as the working folder.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Three rounds of five levels that fill the caches, and then twenty.
script() {
    echo 'start 0'
    for _ in $(seq 23); do
        for level in school jinja park akihabara apart; do printf 'level scene_%s\n%s\n' $level "$1"; done
        echo memory
    done
}

# Shaders that the driver builds anew hold more than those that it finds in its cache, and a cache that other runs
# fill at the same time has some and not others. So the tests keep a cache of their own in the build folder, filled by
# a whole run with drawing, which also builds all that the run without drawing needs. Filling it takes as long as the
# check with drawing, so it is filled again only when the game, its assets or the driver are newer than the cache; the
# lock keeps the other test waiting while it is filled.
export MESA_SHADER_CACHE_DIR=$PWD/memory_test_shaders
filled=$MESA_SHADER_CACHE_DIR/filled
exec {lock}>"$PWD/memory_test_shaders.lock"
flock "$lock"
if [ ! -e "$filled" ] || [ -n "$(find talvik-play assets /usr/lib/*/dri -newer "$filled" -print -quit 2>/dev/null)" ]; then
    rm -rf "$MESA_SHADER_CACHE_DIR"
    script "shot $scratch/level.png" | LP_NUM_THREADS=0 ./talvik-play --size 320x180 - >/dev/null
    touch "$filled"
fi
flock -u "$lock"

# check ALLOWED-KIB COMMAND-IN-EACH-LEVEL. The driver's buffers come and go, so the least of several rounds counts.
# Its drawing threads hold what they have yet to fill in, which on a busy machine varies by megabytes, so it draws
# on this thread alone.
check() {
    local heaps early late
    heaps=$(script "$2" | LP_NUM_THREADS=0 ./talvik-play --size 320x180 - | cut -d' ' -f1)
    early=$(sed -n 3,8p <<<"$heaps" | sort -n | head -n 1)
    late=$(sed -n 18,23p <<<"$heaps" | sort -n | head -n 1)
    echo "$2: $early KiB, then $late KiB"
    ((early > 0 && late > 0 && late - early < $1))
}
