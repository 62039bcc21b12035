#!/usr/bin/env bash
# The programs as a shell sees them: their exit codes and what they print.
set -u
. "$(dirname "$0")/../support/check.sh"
cd "$1" || exit 1
unset DISPLAY WAYLAND_DISPLAY
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check 0 '--data-dir' ./talvik --help
check 0 '^talvik [0-9.]+$' ./talvik --version
check 2 "^$line--frobnicate$line\$" ./talvik --frobnicate
check 2 "^$line--size$line\$" ./talvik --size 0x9
# On two cores the launch's work on other threads is still going when the failed window ends the program.
two_cores=$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[:2])))')
for _ in 1 2 3 4 5 6; do
    check 1 "^talvik: cannot open the display$line\$" env SDL_VIDEODRIVER=x11 taskset -c "$two_cores" ./talvik \
        --data-dir "$scratch"
done
check 1 "^talvik: cannot write the frame times to $scratch/none/times$line\$" \
    ./talvik --data-dir "$scratch" --frame-times "$scratch/none/times"

check 1 '-:2: expect level "moon".*found "' ./talvik-play - <<<$'wait 1\nexpect level "moon"'
check 1 'unknown command "dance"' ./talvik-play - <<<dance

mkdir "$scratch/templates"
echo '{"name": "teapot", "cs_spout": {}}' >"$scratch/templates/pot.json"
check 1 'templates/pot.*teapot.*cs_spout' ./talvik-check --assets "$scratch" objects

# A date spot by a kerb, a confession spot at a table, a practice spot by a post and a court turned off world Z; the
# bake notes the lines of two.
mkdir -p "$scratch/levels/yard"
cat >"$scratch/levels/yard.json" <<'END'
{"objects": [
  {"name": "ground", "position": [0, -1, 0], "box_collider": {"center": [0, 0.5, 0], "size": [40, 1, 40]}},
  {"name": "kerb", "position": [4, 0, 3], "box_collider": {"center": [0, 0.025, 0], "size": [1, 0.05, 4]}},
  {"name": "navmesh", "nav_surface": {}},
  {"name": "obj_player", "position": [0, 0, -5]},
  {"name": "trigger_date", "position": [3, 0, 3], "tag": "tag_action", "cs_action": {"action": "date"},
   "box_collider": {"center": [0, 0.7, 0], "size": [1.2, 1.4, 1.2], "is_trigger": true},
   "children": [{"name": "trigger_cspot", "rotation": [0, 180, 0]}]},
  {"name": "table", "position": [-4, 0, -2.4], "box_collider": {"center": [0, 0.6, 0], "size": [1, 0.5, 0.6]}},
  {"name": "trigger_final", "position": [-4, 0, -1.5], "tag": "tag_action", "cs_action": {"action": "final"},
   "box_collider": {"center": [0, 0.7, 0], "size": [1.6, 1.4, 1.8], "is_trigger": true}},
  {"name": "post", "position": [8, 0, -4], "box_collider": {"center": [0, 1, 0], "size": [0.3, 2, 0.3]}},
  {"name": "trigger_simkiss", "position": [8, 0, -5], "tag": "tag_action", "cs_action": {"action": "simkiss"},
   "box_collider": {"center": [0, 0.7, 0], "size": [1.2, 1.4, 1.2], "is_trigger": true}},
  {"name": "obj_tennis_net", "position": [-8, 0, 8], "rotation": [0, 30, 0], "layer": 9,
   "box_collider": {"center": [0, 0.5, 0], "size": [12, 1, 0.1]}}
]}
END
printf '%s\n' 'trigger_date 3.00 0.00 3.00 art/levels/yard.py:7' 'obj_tennis_net -8.00 0.00 8.00 art/levels/yard.py:9' \
    >"$scratch/levels/yard/sources.txt"
check 1 "yard.py:7: levels/yard: trigger_date$line 3 x 3 m of flat floor, but has a step of 50 mm" \
    ./talvik-check --assets "$scratch" levels
check 1 'levels/yard: trigger_final at \(-4.0, 0.0, -1.5\) needs 1.4 x 1.4 m of free floor to sit on' \
    ./talvik-check --assets "$scratch" levels
check 1 'levels/yard: trigger_simkiss at \(8.0, 0.0, -5.0\) needs 3 x 3 m of free floor' \
    ./talvik-check --assets "$scratch" levels
check 1 'yard.py:9: levels/yard: obj_tennis_net.*runs along' ./talvik-check --assets "$scratch" levels

# Routes: a waypoint that names nothing to do, a shop that is none, one off the floor and an end that is no way out;
# a route of one waypoint; and a pupil sent further along hers than it reaches.
cat >"$scratch/levels/yard.json" <<'END'
{"objects": [
  {"name": "ground", "position": [0, -1, 0], "box_collider": {"center": [0, 0.5, 0], "size": [40, 1, 40]}},
  {"name": "navmesh", "nav_surface": {}},
  {"name": "obj_player", "position": [0, 0, -5]},
  {"name": "wp_round", "children": [{"name": "all_wp", "children": [
    {"name": "lap", "position": [2, 0, 0]}, {"name": "wp_shop_crisps", "position": [4, 0, 0]},
    {"name": "wp_far", "position": [30, 0, 0]}, {"name": "wp_end", "position": [6, 0, 0]}]}]},
  {"name": "wp_short", "children": [{"name": "all_wp", "children": [{"name": "wp_return", "position": [3, 0, 3]}]}]},
  {"name": "npc_pupil", "position": [1, 0, 1], "cs_npc": {"behavior": "school", "obj_wp": "wp_round", "start_wp": 5}}
]}
END
rm "$scratch/levels/yard/sources.txt"
walks=$(./talvik-check --assets "$scratch" levels 2>&1)
for fault in 'lap at \(2.0, 0.0, 0.0\) names nothing to do' 'wp_shop_crisps at .* is no shop' \
    'wp_far at \(30.0, 0.0, 0.0\) is not on the walkable mesh' 'wp_round at .* does not end at a way out' \
    'wp_short at .* needs a waypoint to visit and a way out' 'npc_pupil at .* has a route too short'; do
    [[ $walks =~ $fault ]] || { printf 'FAILED: routes: %s\n%s\n' "$fault" "$walks"; failed=1; }
done

# A shop on the pavement under no counter, a counter whose marker floats before it, a stall whose narrow volume
# leaves the ends of its front without the use button, and a board whose point is faced only from its middle.
cat >"$scratch/levels/stalls.json" <<'END'
{"objects": [
  {"name": "ground", "position": [0, -1, 0], "box_collider": {"center": [0, 0.5, 0], "size": [40, 1, 40]}},
  {"name": "navmesh", "nav_surface": {}},
  {"name": "obj_player", "position": [0, 0, -5]},
  {"name": "trigger_shop", "position": [5, 0, 0], "tag": "tag_action", "cs_action": {"action": "shop"},
   "box_collider": {"center": [0, 0.7, 0], "size": [1, 1.4, 1], "is_trigger": true}},
  {"name": "obj_counter", "position": [-5, 0, 0], "layer": 9, "box_collider": {"center": [0, 0.5, 0], "size": [3, 1, 1]},
   "children": [{"name": "trigger_grocer", "tag": "tag_action", "cs_action": {"action": "shop"},
                 "box_collider": {"center": [0, 0.7, 1], "size": [2.6, 1.4, 1.2], "is_trigger": true},
                 "children": [{"name": "obj_ico", "position": [0, 1.6, 3]}]}]},
  {"name": "obj_stall", "position": [0, 0, 6], "layer": 9, "box_collider": {"center": [0, 0.5, 0], "size": [3, 1, 1]},
   "children": [{"name": "trigger_stall", "position": [0, 0, 0.3], "tag": "tag_action", "cs_action": {"action": "shop"},
                 "box_collider": {"center": [0, 0.7, 0.6], "size": [0.8, 1.4, 1.2], "is_trigger": true},
                 "children": [{"name": "obj_ico", "position": [0, 1.6, 0.2]}]}]},
  {"name": "obj_board", "position": [8, 0, 6], "layer": 9, "box_collider": {"center": [0, 1, 0], "size": [1.8, 2, 0.2]},
   "children": [{"name": "trigger_map", "tag": "tag_action", "cs_action": {"action": "map"},
                 "box_collider": {"center": [0, 0.8, 0], "size": [2, 1.6, 1.5], "is_trigger": true},
                 "children": [{"name": "obj_ico", "position": [0, 2.3, 0.3]}]}]}
]}
END
check 1 'levels/stalls: trigger_shop at \(5.0, 0.0, 0.0\) does not hang under the thing whose use it offers' \
    ./talvik-check --assets "$scratch" levels
check 1 'trigger_grocer at \(-5.0, 0.0, 0.0\) shows its marker at \(-5.0, 1.6, 3.0\), which is not over obj_counter' \
    ./talvik-check --assets "$scratch" levels
# A counter is offered also to one who stands in line with a corner of its front.
check 1 "trigger_grocer$line is not offered before obj_counter, -1.5 m$line
${line}trigger_grocer$line is not offered before obj_counter, 1.5 m from the middle of its front" \
    ./talvik-check --assets "$scratch" levels
# So is any other thing, such as a map board whose point's origin, at the middle of its face, is too far round to be
# faced from its ends.
check 1 "trigger_map$line is not offered before obj_board, -0.9 m$line
${line}trigger_map$line is not offered before obj_board, 0.9 m from the middle of its front" \
    ./talvik-check --assets "$scratch" levels
check 1 "trigger_stall$line is not offered before obj_stall, -1.1 m$line
${line}trigger_stall$line is not offered before obj_stall, 1.1 m from the middle of its front" \
    ./talvik-check --assets "$scratch" levels

# What activities ask of the outfit: a place that no outfit has, a kind of point that no activity uses, an item that no
# catalogue has, a tool of no known mode and a model that no grip holds, each at its line.
mkdir -p "$scratch/catalogues"
cp assets/catalogues/*.xml "$scratch/catalogues/"
cp assets/grips.json "$scratch/"
cat >"$scratch/catalogues/needs.xml" <<'END'
<index>
  <point kind="tennis"> <held>90701</held> <pocket>90102</pocket> </point>
  <point kind="juggling"> <held>99999</held> </point>
  <tool uid="90700" mode="squirt" stance="metarig|HoldGun"/>
  <onehand>pf_wgun pf_teapot</onehand>
</index>
END
check 1 'needs.xml:2: there is no place "pocket"' ./talvik-check --assets "$scratch" needs
check 1 "needs.xml:3: no activity is used at a point \"juggling\"$line
${line}needs.xml:3: names an unknown item 99999" ./talvik-check --assets "$scratch" needs
check 1 'needs.xml:4: 90700 has an unknown mode "squirt"' ./talvik-check --assets "$scratch" needs
check 1 'needs.xml:5: no grip holds the model "pf_teapot"' ./talvik-check --assets "$scratch" needs

# Each text in every offered language: a fill-in word lost, a line short, a talk's second side short of a reply, and
# a page whose translation drops its colour tags while another language has none.
mkdir -p "$scratch/panels/host" "$scratch/texts"
echo '{"children": [{"cs_plang": {"lang_code": "en"}}, {"overrides": {"b": {"cs_plang": {"lang_code": "ja"}}}},
  {"cs_plang": {"lang_code": "ar"}}]}' >"$scratch/panels/host/language.json"
cat >"$scratch/texts/said.xml" <<'END'
<index>
  <item><uid>far</uid><text>[[]] is far.</text><ja><text>[[]]は遠い。</text></ja><ar><text>بعيدة.</text></ar></item>
  <item><uid>two</uid><text>One</text><text>Two</text><ja><text>一</text></ja><ar><text>واحد</text><text>اثنان</text></ar></item>
  <item><text>Where?</text><choice>Up</choice><choice>Down</choice><a><reply>Yes</reply><reply>No</reply></a><b><reply>Oh</reply><reply>Ah</reply></b><ja><text>どこ？</text><choice>上</choice><choice>下</choice><a><reply>うん</reply><reply>ううん</reply></a><b><reply>へえ</reply><reply>ああ</reply></b></ja><ar><text>أين؟</text><choice>فوق</choice><choice>تحت</choice><a><reply>نعم</reply><reply>لا</reply></a><b><reply>أوه</reply></b></ar></item>
  <item><![CDATA[<color='accent'>News</color>]]><ja><![CDATA[お知らせ]]></ja></item>
</index>
END
check 1 "said.xml:2: ar text 1 does not keep the English fill-in words and tags$line
${line}said.xml:3: ja text 2 is missing$line
${line}said.xml:4: ar b/reply 2 is missing$line
${line}said.xml:5: ja text 1 does not keep the English fill-in words and tags$line
${line}said.xml:5: ar text 1 is missing$line
${line}The content check found 5 faults" ./talvik-check --assets "$scratch" languages

# A character that no font has, and a Han character that only the Chinese shapes have, in Japanese.
mkdir -p "$scratch/glyphs/texts"
cp -r assets/fonts "$scratch/glyphs/"
printf '<index>\n  <item><uid>a</uid><text>Stone \U00013000</text><ja><text>\U00020BB7野家</text></ja></item>\n</index>\n' \
    >"$scratch/glyphs/texts/t.xml"
check 1 "t.xml:2: no font has \"$(printf '\U00013000')\" \(U\+13000\)$line
${line}t.xml:2: \"$(printf '\U00020BB7')\" \(U\+20BB7\) would be drawn in Chinese shapes" \
    ./talvik-check --assets "$scratch/glyphs" glyphs

# The title's measured pictures: the overdraw of the solids' best order lies below what they shade as drawn, which
# leaves some to save there, and above nothing.
overdraws() {
    ALSOFT_DRIVERS=null ./talvik-play --draw --stats - <<<'wait 24' | tail -1 |
        python3 -c 'import json, sys
got = json.load(sys.stdin)
best, drawn = got["overdraw_at_best"], got["overdraw"]
print("below" if 0 < best < drawn else "at best %s of %s" % (best, drawn))'
}
check 0 '^below$' overdraws

exit $failed
