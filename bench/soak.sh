#!/usr/bin/env bash
# An hour of random play in each level, staying there, on the day and at the hour when it holds the most people: the
# college as its pupils leave, its visitors come and its lecturers begin their patrol, the shrine as its visitors come,
# with a bat knocked from its roost, the district and the park on the rest day, when a named student keeps a seat there
# too, the park with a squirrel riding on the player's head, the flat with a fruit tree on its terrace; the college at a
# tennis match, at the piano and at the diamond under way, the shrine at its leaf job and at hide and seek, the
# district's recipe board open; the district again with the cafe job taken, kept at to its end, and its tea room after;
# the park from a kiss in its guard's sight, so that a chase runs, once as the player stands and once from the river,
# where she has all but got away; the pillow's own page, a kiss played out, the kanji book read, the VR arena's game and
# the coaster under way; the story from its first scene, roaming the town, and from its survey, a class test, the rent
# on the map, the last day's confession and an expulsion; and the title with each of its panels and a damaged slot
# loaded from the version that it replaced.
# talvik-play's soak fails on a warning, a walker stuck, at the origin or out of the world, an animal or pet out of
# the world, a chase that does not end or that fines more than once, a cafe order, guest, waitress's errand or job
# that does not end, a player trapped where every walk is refused, and on a screen that cannot be left.
# MODE 1 plays them with the pillow in place of the companion, but for the story and the rows begun in a game or job.
# ROWS, a pattern, keeps only the rows that it matches (as "scene_akihabara 2 11 job"), so that rows can run side by
# side, each in a soak.sh of its own.
#   [MINUTES=60] [SEED=1] [MODE=0] [ROWS=PATTERN] [PLAY=talvik-play] bench/soak.sh
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
tests=$here/../tests/play
play=${PLAY:-$here/../build/release/talvik-play}
export ALSOFT_DRIVERS=null

# A game asked of the companion at its place, with its thing in the player's hand and both fed enough to agree.
asked_for() {
    printf '\n%s' "set player.equip[8] \"$1\"
set player.food 80
set player.drink 80
set girls[9].food 80
set girls[9].drink 80
level $level
walk $2
include $tests/hud/use.steps
click gui_req_ok"
}

# level, day, hour, what else
busiest=(
    "scene_school 2 10.9 -"
    "scene_school 3 10.9 -"
    "scene_jinja 2 9.05 bat"
    "scene_akihabara 7 11.5 -"
    "scene_akihabara 2 11 job"
    "scene_park 7 11.5 pet"
    "scene_apart 2 8 tree"
    "scene_school 2 16 tennis"
    "scene_school 2 16 piano"
    "scene_school 2 16 baseball"
    "scene_jinja 2 9.05 leaves"
    "scene_jinja 2 9.05 hide"
    "scene_akihabara 2 11 recipes"
    "scene_school 3 9.5 race"
    "scene_park - - carousel"
    "scene_park - - chase"
    "scene_park - - getaway"
    "scene_intro - - story"
    "scene_start - - title"
    "scene_school 2 10.9 pillow"
    "scene_school 2 10.9 kiss"
    "scene_school 2 12 books"
    "scene_school 2 9.5 test"
    "scene_apart 1 7 survey"
    "scene_apart 7 20 confession"
    "scene_apart 6 20 expelled"
    "scene_apart 2 8 rent"
    "scene_park 7 11.5 coaster"
    "scene_akihabara 2 11 shooter"
)

failed=0
for row in "${busiest[@]}"; do
    [[ -n ${ROWS:-} && ! $row =~ $ROWS ]] && continue
    read -r level day hour extra <<<"$row"
    printf '%-16s day %s %5s %-8s ' "$level" "$day" "$hour" "$extra"
    soak="soak ${MINUTES:-60} here"
    script="start ${MODE:-0}
set player.daycount $day
set player.timecount $hour"
    # The games and jobs are begun as the companion's: the pillow's mode asks other steps of them. The pillow's own
    # rows are in its mode, and the story's in the story.
    [[ $extra =~ ^(tennis|piano|baseball|leaves|hide|recipes|race|kiss|shooter)$ ]] &&
        script=${script/#start ${MODE:-0}/start 0}
    [[ $extra =~ ^(pillow|coaster)$ ]] && script=${script/#start ${MODE:-0}/start 1}
    [[ $extra =~ ^(test|survey|confession|expelled|rent)$ ]] && script=${script/#start ${MODE:-0}/start 2}
    data=()
    case $extra in
        # Its gun raised and turned a little to the right, as it shoots right of where she faces.
        bat) script+='
set player.equip[8] "90700/100"
level scene_jinja
place obj_bat0
key e
wait 60
drag [0.5, 0.5] [0.525, 0.5]
wait 30
click [0.5, 0.5]
wait 180' ;;
        job) script+="
level $level
include $tests/cafe/uniform.steps
include $tests/cafe/start_job.steps
until vr 5"
            soak+=" working" ;;
        pet) script+='
set player.equip[7] "91001"
level scene_park' ;;
        tree) script+='
set storage.house[17] "94312"
level scene_apart' ;;
        # A match under way, and a duet at the piano, each asked for and begun, for random play to take over.
        tennis) script+="$(asked_for 90701 trigger_tennis)
expect vr 2" ;;
        piano) script+="
set girls[9].food 90
set girls[9].drink 90
set girls[9].reqfood \"\"
level $level
walk obj_chair_piano/trigger_deskr
key space
until cs_body.sit_state 6
until cs_chara.sit_state 6 1800
key e
click gui_req_ok
until gui_state \"book_piano\"
click book_entry1
expect gui_state \"piano\"" ;;
        # A game of catch at the diamond, the shrine's leaf job, hide and seek there, and the cafe's recipe board.
        baseball) script+="$(asked_for 90704 trigger_baseball)
expect gui_state \"nogui\"" ;;
        leaves) script+="
set player.gfref 0
set player.equip[5] \"61007\"
set player.equip[8] \"90702\"
level $level
walk trigger_arubaito
include $tests/hud/use.steps
click gui_req_ok" ;;
        hide) script+="
set girls[9].food 80
set girls[9].drink 80
level $level
walk trigger_hs
include $tests/hud/use.steps
click gui_req_ok
expect message \"hsstart\"" ;;
        recipes) script+="
level $level
walk trigger_recipes
include $tests/hud/use.steps
expect gui_state \"cafe_recipes\"" ;;
        # Every panel of the title, and a damaged slot loaded from the version that it replaced (made below). The
        # title begins a new game as soon as the soak takes over, which then roams.
        title) script="include $tests/flow/loaded.steps
click btn_credits
key escape
click btn_achievements
key escape
click gui_sett_btn
expect gui_state \"settings\"
key escape
click btn_load_game
expect gui_state \"load\"
click slot1/btn_load
expect req_action \"loadprevious\"
click gui_req_ok
include $tests/flow/loaded.steps"
            soak="soak ${MINUTES:-60}" ;;
        # The pillow's own page, from the bag; a kiss played to its end, with the companion.
        pillow) script+="
level $level
wait 30
key tab
wait 30
click outfit8
expect gui_state \"stats_pillow\"" ;;
        kiss) script+="
set player.equip[8] \"32104\"
include $tests/kiss/couple.steps
place trigger_simkiss
wait 30
key e
rhythm 25
until gui_state \"afterkiss\" 2000" ;;
        # The kanji book read from the hand, and Tuesday's class test at a desk.
        books) script+="
set storage.inventory[5] \"90009\"
level $level
key tab
wait 30
drag bag5 outfit8
expect gui_state \"book_kanji\"" ;;
        test) script+="
level $level
walk trigger_sdesk
key space
until cs_body.sit_state 6
wait 30
key e
expect req_action \"kanjireq\"
click gui_req_ok
expect gui_state \"book_test\"" ;;
        # The story's survey of the first morning, the last day's confession, the expulsion at the week's end and the
        # rent on the map: each leads on to another day or to the title, and so the soak roams from them.
        survey) script+="
level $level
include $tests/playthroughs/story_survey_open.steps"
            soak="soak ${MINUTES:-60}" ;;
        confession) script+="
level $level
set girls[2].score 150
include $tests/flow/night.steps
until cs_loader.load_kind \"\"
place trigger_final
include $tests/hud/use.steps
expect gui_state \"final\""
            soak="soak ${MINUTES:-60}" ;;
        expelled) script+="
set player.grades [10, 10, 10, 10, 5, 4, 0]
level $level
include $tests/flow/night.steps
expect gui_state \"exit\""
            soak="soak ${MINUTES:-60}" ;;
        rent) script+="
level $level
include $tests/flow/open_map.steps
wait 30
click map_rent
expect gui_state \"rent\"" ;;
        # The coaster asked for and begun with the pillow on the next seat, and the VR arena's game begun.
        coaster) script+="
level $level
place trigger_rc
click gui_drop_btn
key space
until cs_body.sit_state 9
wait 30
key e
until req_action \"rcreq\"
click gui_req_ok" ;;
        shooter) script+="
set player.money 10000
set player.food 80
set player.drink 80
set girls[9].food 80
set girls[9].drink 80
set storage.inventory[7] \"90700/100\"
level $level
walk trigger_vr_arena
include $tests/hud/use.steps
wait 30
click shop90102/gui_btn_gen
click shop90804/gui_btn_gen
include $tests/hud/back.steps
key tab
wait 30
drag bag6 outfit11
drag bag7 outfit8
key tab
wait 30
walk trigger_wg
include $tests/hud/use.steps
expect req_action \"wgreq\"
click gui_req_ok
expect gui_state \"nogui\"" ;;
        # The 100 m on the morning of the sports class, and the merry-go-round with her on the next horse.
        race) script+="
set player.equip[5] \"60003\"
set player.equip[4] \"80004\"
set player.food 80
set player.drink 80
set girls[9].food 80
set girls[9].drink 80
level $level
until @trigger_100m.active true
walk trigger_race
include $tests/hud/use.steps
click gui_req_ok
expect gui_state \"100m\"" ;;
        carousel) script="include $tests/park/together.steps
walk obj_horse0/trigger_horse
key space
until cs_body.sit_state 9
until cs_chara.sit_state 9 1500
wait 60
key e
until req_action \"mgrreq\"
click gui_req_ok
until @mgr_rot.step {\"not\": \"idle\"}" ;;
        chase) script="include $tests/park/kiss_in_sight.steps" ;;
        # The soak takes over in the river, before the guard has quite given her up.
        getaway) script="include $tests/park/getaway.steps
wait 120" ;;
        story) script="start 2"
            soak="soak ${MINUTES:-60}" ;;
        *) script+="
level $level" ;;
    esac
    seed=${SEED:-1}
    # A game saved twice to the first slot, and the slot then damaged, for the title's row to load the version that
    # it replaced.
    if [[ $extra == title ]]; then
        data=(--data-dir "$(mktemp -d)")
        printf 'start 0\nlevel scene_apart\ninclude %s\n' "$tests/flow/save_twice.steps" |
            "$play" "${data[@]}" - >/dev/null 2>&1
        truncate --size=-40 "${data[1]}/savedata1.dat"
    fi
    # She gets away only when nobody stands in her way to the water, as on some seeds alone: the row plays from the
    # first seed on from SEED on which she does, and says which.
    if [[ $extra == getaway ]]; then
        for ((tried = 0; tried < 20; ++tried, ++seed)); do
            printf '%s\n' "$script" | "$play" --seed "$seed" - >/dev/null 2>&1 && break
        done
        printf 'seed %s ' "$seed"
    fi
    # The figures, what became of the chases, the tea room and the nights where there were any, and the activities
    # that the row entered and never entered.
    if ! printf '%s\n%s\nprint activities\n' "$script" "$soak" | "$play" "${data[@]}" --seed "$seed" --stats - | grep -E '^(soak: |\{)'; then
        failed=1
    fi
    [[ ${#data[@]} -gt 0 ]] && rm -rf "${data[1]}"
done
exit $failed
