#!/usr/bin/env bash
# Two hours of game time under the address and undefined-behaviour sanitizers, which stop the game at the first fault
# they find: random play in every level and in every mode, each level first walked through point by point; then every
# scenario of tests/play, which between them open every activity by its real way in; then a damaged slot, whose
# earlier version the title offers and loads; then 100 level changes, over which the heap must not grow. Ends with the activities that nothing opened, which should be none.
#   [MINUTES=8] [SEED=1] [JOBS=3] [PLAY=build/sanitize/talvik-play] bench/sansoak.sh
# Build first: cmake --preset sanitize && cmake --build build/sanitize --target assets talvik-play
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
root=$here/..
play=${PLAY:-$root/build/sanitize/talvik-play}
minutes=${MINUTES:-8}
seed=${SEED:-1}
export ALSOFT_DRIVERS=null
# A leak report at exit would only list what the process gives back to the system by ending.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
started=$SECONDS

# mode (0 companion, 1 pillow, 2 story), level; "-" stays in the level where a new game begins, "town" roams.
rows=()
for mode in 0 1 2; do
    for level in scene_apart scene_school scene_jinja scene_akihabara scene_park town; do rows+=("$mode $level"); done
done
rows+=("2 -")

echo "random play, $minutes game minutes a row"
for row in "${rows[@]}"; do
    read -r mode level <<<"$row"
    printf 'mode %s %-16s ' "$mode" "$level"
    script="start $mode"
    case $level in
        -) soak="soak $minutes here" ;;
        town) soak="soak $minutes" ;;
        *) script+=$'\n'"level $level"
           # With the pillow in her hands a desk is refused, and the line that says so waits to be read: she sets it
           # down first, as a player would.
           [ "$mode" = 1 ] && script+=$'\n'"click gui_drop_btn"$'\n'"wait 30"
           script+=$'\n'"visit"
           soak="soak $minutes here" ;;
    esac
    out=$scratch/soak_${mode}_$level
    if printf '%s\n%s\nprint activities.entered\n' "$script" "$soak" |
        "$play" --seed "$seed" --stats - >"$out" 2>&1; then
        tail -n 1 "$out" | jq -c '{frames, logic_ms_mean, logic_ms_p99, peak_rss_mib, warnings}'
    else
        echo "FAILED"
        tail -n 30 "$out"
        failed=1
    fi
done

echo "every scenario"
scenario() {
    local file=$1 name options
    name=$(echo "${file#"$root"/tests/play/}" | tr / _)
    # The first of its runs, with the options that it names.
    options=$(grep -m 1 '^# options:' "$file" | sed 's/^# options://')
    # shellcheck disable=SC2086
    if printf 'include %s\nprint activities.entered\n' "$file" | (cd "$(dirname "$file")" && "$play" $options -) \
        >"$scratch/scenario_$name" 2>&1; then
        echo "ok $name"
    else
        echo "FAILED $name"
        tail -n 30 "$scratch/scenario_$name"
    fi
}
export -f scenario
export play root scratch
find "$root/tests/play" -name '*.play' ! -path '*/script/*' | sort |
    xargs -P "${JOBS:-3}" -I{} bash -c 'scenario {}' >"$scratch/scenarios"
grep -c '^ok' "$scratch/scenarios" | xargs printf '%s passed\n'
if grep -A 30 '^FAILED' "$scratch/scenarios"; then failed=1; fi

echo "a damaged slot"
# Saved twice, so that the slot keeps the version it replaced; then broken, as a disk may break it. The title offers
# the earlier version, which loads; the soak's list of entered activities counts that offer.
data=$scratch/damaged
mkdir -p "$data"
save_twice="start 2
include $root/tests/play/flow/save_twice.steps"
offer_previous='until cs_loader.load_kind ""
click btn_load_game
click slot1/btn_load
expect @gui_req_text.text "This save cannot be read. Load the one saved before it?"
click gui_req_ok
until level "scene_apart"
until cs_loader.load_kind ""
print activities.entered'
if printf '%s\n' "$save_twice" | "$play" --seed "$seed" --data-dir "$data" - >"$scratch/saving" 2>&1 &&
    echo damaged >"$data/savedata1.dat" &&
    printf '%s\n' "$offer_previous" | "$play" --seed "$seed" --data-dir "$data" - >"$scratch/soak_damaged" 2>&1; then
    echo "the earlier version loaded"
else
    echo "FAILED"
    tail -n 30 "$scratch/saving" "$scratch/soak_damaged" 2>/dev/null
    failed=1
fi

echo "100 level changes"
changes=""
for n in $(seq 1 100); do
    levels=(scene_apart scene_school scene_jinja scene_akihabara scene_park)
    changes+="level ${levels[$((n % 5))]}"$'\n'"wait 120"$'\n'
    # The heap after the 20th and the 100th change, in the same level.
    if [ "$n" = 20 ] || [ "$n" = 100 ]; then changes+="memory"$'\n'; fi
done
if printf 'start 0\n%s' "$changes" | "$play" --seed "$seed" - >"$scratch/changes" 2>&1; then
    read -r heap20 rss20 < <(sed -n 1p "$scratch/changes")
    read -r heap100 rss100 < <(sed -n 2p "$scratch/changes")
    growth=$((heap100 - heap20))
    echo "heap after 20: $heap20 KiB, after 100: $heap100 KiB, growth $growth KiB; peak resident $rss100 MiB"
    # Caches that fill once may settle a little later than the 20th change; a leak of a level's worth does not.
    if [ "$growth" -gt 4096 ]; then
        echo "FAILED: the heap grows over level changes"
        failed=1
    fi
else
    echo "FAILED"
    tail -n 30 "$scratch/changes"
    failed=1
fi

echo "activities"
all=$(printf 'print activities.never\n' | "$play" - | jq -r '.[]' | sort)
# Each run's list of names is a line of its own; other lines are passed over.
opened=$(cat "$scratch"/soak_* "$scratch"/scenario_* | jq -rR 'fromjson? | arrays | .[] | strings' | sort -u)
never=$(comm -23 <(echo "$all") <(echo "$opened") | tr '\n' ' ')
echo "$(echo "$opened" | grep -c .) of $(echo "$all" | grep -c .) entered; never: ${never:-none}"
[ -n "$never" ] && failed=1

echo "$(((SECONDS - started) / 60)) minutes"
exit $failed
