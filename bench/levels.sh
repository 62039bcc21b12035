#!/usr/bin/env bash
# For each level, at 1280x720 with shadows and the edge filter of the game's settings: the figures of talvik-play
# --stats over a walk with every frame drawn, and then the mean and the worst of the player's views from all over it.
# Each walk line gives the logic's mean and 99th percentile in processor ms (rules, paths, physics and posing, which
# run after a picture and so find the caches cold: the same frames cost 3 to 4 times what they cost undrawn), the
# picture's mean, middle and 99th percentile in ms, the middle, 99th percentile and most of the pictures that came
# more than a second after their level loaded (in a walk only the walked level's: the title and the first level
# before it last less), the mean as a multiple of the middle of pictures that only clear the screen and show it (the
# floor: one is drawn after each counted picture, so that both meet the same load) and that floor in ms, the same for
# the processor time of all threads (work), the time of each pass in the pictures that were timed pass
# by pass (those wait between passes, so their sum exceeds a picture's), how many times
# each pixel was shaded (overdraw; at best, as many as the best order of the solids would shade) and rasterised (hidden or not, which software GL pays for either way; and of that,
# each kind of thing's share, by the kind of each draw's first piece), how many
# texture samples each shaded fragment took, and last the mean triangles
# that each pass drew, of each kind of thing; then, of the pictures after the first second, the processor time of
# all threads, and the slowest of those over 1.3 times its middle with what each did that most pictures do not: made
# shader programs, uploaded or first drew pictures, drew the kept far shadow map anew, cut meshes for drawing or drew
# the interface afresh, each with its count. Late programs counts the shader programs made after the level's first
# second, each of which stops its picture while software GL compiles it.
# HOUR sets the clock before each level loads, so that its people are those of that hour (11.5 has a level at its
# busiest: the college's pupils going home and its visitors coming in). DAY sets the day count likewise, as the week's
# rest day fills the park and the district and a class day the college and the shrine (bench/soak.sh lists each
# level's busiest day and hour).
# --check fails when a level's work multiple is 20 % over the one in bench/levels.expected; --store writes that file.
# Work, and not real time, as other programs on the machine stretch the real time of both pictures unevenly. The floor
# is measured beside the pictures, and its middle counts, as a floor measured once, after the walk, in a burst of empty
# pictures of which the quickest counted, took from 0.6 to 2.1 ms from one walk to the next on a crowded machine, and
# took the multiples with it. For figures to compare across builds, pin it to cores of its own
# (taskset -c 8-14 bench/levels.sh) and compare only runs made side by side.
#   [PLAY=talvik-play] [PLACES=12] [LEVELS="scene_park ..."] [DAY=7] [HOUR=11.5] [SMOOTHING=4] bench/levels.sh [--check|--store] [options]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
play=${PLAY:-$here/../build/release/talvik-play}
expected=$here/levels.expected
export ALSOFT_DRIVERS=null

mode=
case "${1:-}" in --check | --store) mode=$1 && shift ;; esac

steps_into() {
    echo "anti_aliasing ${SMOOTHING:-4}"
    case $1 in
        scene_start) ;;
        scene_intro) echo 'start 2' ;;
        *)
            echo 'start 0'
            [ -z "${DAY:-}" ] || echo "set player.daycount $DAY"
            [ -z "${HOUR:-}" ] || echo "set player.timecount $HOUR"
            echo "level $1"
            ;;
    esac
}

# The figures of one walk as a line, and the level with its multiple into the file given.
summarise() {
    python3 -c '
import json, sys
got = json.loads(sys.stdin.read().strip().splitlines()[-1])
passes = " ".join("%s %.1f" % each for each in got.get("pass_ms_mean", {}).items())
hidden = " ".join("%s %.2f" % each for each in got.get("rasterised_by_kind", {}).items())
shapes = "; ".join("%s %.0fk (%s)" % (name, sum(kinds.values()) / 1e3, " ".join("%s %.1fk" % (kind, count / 1e3) for kind, count in kinds.items()))
                   for name, kinds in got.get("pass_triangles_mean", {}).items())
print("logic %.2f p99 %.2f ms; mean %.1f p50 %.1f p99 %.1f max %.1f ms (after the first second p50 %.1f p99 %.1f max %.1f), %.1f x empty %.2f ms; work %.1f ms,"
      " %.1f x empty %.2f ms; passes %s; overdraw %.2f (at best %.2f), rasterised %.2f (%s), samples %.2f; %d late programs; %d triangles, %d draws, load %.0f ms, %d MiB; mean triangles: %s" % (
          got["logic_ms_mean"], got["logic_ms_p99"], got["draw_ms_mean"], got["draw_ms_p50"], got["draw_ms_p99"], got["draw_ms_max"],
          got.get("settled_ms_p50", 0), got.get("settled_ms_p99", 0), got.get("settled_ms_max", 0), got["draw_multiple"],
          got["empty_ms_p50"], got["draw_work_ms_mean"], got["work_multiple"], got["empty_work_ms_p50"], passes,
          got.get("overdraw", 0), got.get("overdraw_at_best", 0), got.get("rasterised", 0), hidden, got.get("samples_per_fragment", 0),
          sum(made for _, made in got.get("late_programs", [])), got["triangles_max"], got["draws_max"],
          got["load_ms_max"], got["peak_rss_mib"], shapes))
settled = got.get("settled_work")
if settled:
    said = lambda one: " ".join("%s %d" % (key, value) for key, value in one.items() if key not in ("frame", "ms", "work_ms", "triangles"))
    print("%-16s      after the first second, work p50 %.1f p99 %.1f max %.1f ms; %d over 1.3 x p50, the most: %s" % (
        "", settled["work_ms_p50"], settled["work_ms_p99"], settled["work_ms_max"], settled["over"],
        "; ".join("frame %d %.0f ms (%s)" % (one["frame"], one["work_ms"], said(one) or "nothing else") for one in settled["slowest"][:6]) or "none"))
with open(sys.argv[2], "a") as out:
    out.write("%s %.2f\n" % (sys.argv[1], got["work_multiple"]))
' "$1" "$2"
}

measured=$(mktemp)
trap 'rm -f "$measured"' EXIT
for level in ${LEVELS:-scene_start scene_intro scene_apart scene_school scene_jinja scene_park scene_akihabara}; do
    printf '%-16s walk ' "$level"
    { steps_into "$level"; printf 'down w\nwait 120\ndown d\nwait 120\n'; } |
        "$play" --draw --stats "$@" - | summarise "$level" "$measured"
    [ "$level" != scene_start ] || continue
    printf '%-16s tour ' "$level"
    { steps_into "$level"; echo "tour ${PLACES:-12}"; } | "$play" "$@" -
done

case $mode in
    --store) cp "$measured" "$expected" ;;
    --check)
        # A level that is not in the file has nothing to keep.
        awk 'NR == FNR { kept[$1] = $2; next }
             ($1 in kept) && $2 > kept[$1] * 1.2 { printf "%s: work %.2f x empty, over 1.2 x %.2f\n", $1, $2, kept[$1]; bad = 1 }
             END { exit bad }' "$expected" "$measured"
        ;;
esac
