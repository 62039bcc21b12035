# shellcheck shell=bash
# Shared by the two memory tests, which run side by side: a hundred level changes leave the heap as it was.
# Sourced with the build folder as the working folder.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Rounds of the levels that fill the caches, and then twenty: by default three, and all five levels; the test without
# drawing fills for thirty (ROUNDS=50), and the tests with drawing take two levels each, side by side, and fill for
# thirteen (ROUNDS=33). Each level is given its first second and a half before the next.
# A level builds the shaders and uploads the pictures that it may draw in its first second, as many as the machine's
# load lets it, and the rest when they are first drawn; a shader that drew nothing in the level before is let go. So
# on a busy machine which of them a round held came and went by megabytes, and the heap still grew at the thirteenth
# round. Here the first picture of a level makes all of them, however long that takes.
rounds=${ROUNDS:-23}
script() {
    local level
    echo 'start 0'
    echo 'rehearse_whole'
    for _ in $(seq "$rounds"); do
        for level in "${@:2}"; do printf 'level scene_%s\nwait 90\n%s\n' "$level" "$1"; done
        echo memory
    done
}

# Shaders that the driver builds anew hold more than those that it finds in its cache, and a cache that other runs
# fill at the same time has some and not others. So each test starts with an empty cache of its own: the first round
# builds every shader and the later ones find them all, whatever else runs beside it.
export MESA_SHADER_CACHE_DIR=$scratch/shaders

# check ALLOWED-KIB COMMAND-IN-EACH-LEVEL [LEVEL...]. The driver's buffers come and go, and now and then one is given
# back just as the heap is read, so the middle of several rounds counts. Its drawing threads hold what they have yet
# to fill in, which on a busy machine varies by megabytes, so it draws on this thread alone.
check() {
    local heaps early late allowed=$1 command=$2
    shift 2
    [ $# -gt 0 ] || set -- school jinja park akihabara apart
    heaps=$(script "$command" "$@" | LP_NUM_THREADS=0 ./talvik-play --size 320x180 - | cut -d' ' -f1)
    early=$(sed -n "$((rounds - 20)),$((rounds - 15))p" <<<"$heaps" | sort -n | sed -n 3p)
    late=$(sed -n "$((rounds - 5)),${rounds}p" <<<"$heaps" | sort -n | sed -n 3p)
    echo "$command in $*: $early KiB, then $late KiB"
    ((early > 0 && late > 0 && late - early < allowed))
}
