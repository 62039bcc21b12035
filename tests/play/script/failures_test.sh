#!/usr/bin/env bash
# Checks of talvik-play's commands and queries that must fail, and say what they found.
# shellcheck source-path=SCRIPTDIR source=failures.sh
source "$(dirname "$0")/failures.sh"

money=$'set player.money 500\nset player.skills[2] 41'
play 0 '^$' "$money"$'\nexpect player.money = player.money\nexpect player.money = player.skills[2] + 480 - 22 + 1'
play 0 '^$' "$money"$'\nexpect player.money < player.money + 1\nexpect player.money > 499.5\nexpect player.money != 501'
play 1 '-:3: expect player.money = player.money \+ 20'$'\n''  found 500, and player.money \+ 20 is 520$' \
    "$money"$'\nexpect player.money = player.money + 20'
play 1 'found 500, and player.skills\[2\] - 1 is 40$' "$money"$'\nexpect player.money < player.skills[2] - 1'
play 1 'found 500, and 500 is 500$' "$money"$'\nexpect player.money != 500'
play 1 'found 0, and @camera_main.layer is 0$' $'until @camera_main.layer > @camera_main.layer 3'
play 1 'do not add up' $'expect level = level + 1'
play 0 '^$' $'expect @sky_dome.position = [1, 2, 3] - [1, 2, 3] + @sky_dome.position'
# A product binds before the sum round it.
play 0 '^$' "$money"$'\nexpect player.money = 20 + 6 * player.skills[2] + 2 * 117 - 0 * 9'
play 1 'found 500, and 2 \* 3 \+ 1 is 7$' "$money"$'\nexpect player.money = 2 * 3 + 1'
play 1 'do not multiply' $'expect level = 2 * level'

# An item's quality as its rules read it: 100 where it says none, 0 for an empty place.
dishes=$'set storage.inventory[0] "33004/75/3"\nset storage.inventory[1] "33004"'
play 0 '^$' "$dishes"$'\nexpect quality(storage.inventory[0]) 75\nexpect quality(storage.inventory[1]) 100\nexpect quality(storage.inventory[2]) 0'
play 1 'found 75, and 2 \* quality\(storage.inventory\[1\]\) is 200$' "$dishes"$'\nexpect quality(storage.inventory[0]) = 2 * quality(storage.inventory[1])'
play 1 'not an item' $'expect quality(player.money) 0'

# Time in steps: the tenth step runs in the twelfth frame.
play 1 '-:1: until frame_count .* 10 steps'$'\n''  found 12$' $'until frame_count {"below": 0} 10 steps'
play 0 '^$' $'remember step_count\nwait 7 steps\nexpect step_count = was(step_count) + 7'
play 1 'cannot be negative' $'wait -1 steps'

play 1 'found "[0-9a-f]{16}": the game plays differently now' $'expect state_hash "0000000000000000"'
play 1 'found 1, and 0 is 0$' $'expect count(sky_dome) = 0'
play 0 '^$' $'expect tagged(Player) 0\nexpect count(gui_main) = tagged(Player) + 1'
play 1 'never remembered' $'expect was(level) "x"'

# Of every active object of a name, in a list: two lumps on one layer, in two places.
lumps=$'body lump {"sphere": 0.1, "density": 500, "at": [0, 50, 0]}\nbody lump {"sphere": 0.1, "density": 500, "at": [3, 50, 0]}'
play 0 '^$' "$lumps"$'\nexpect each(lump).position {"distinct": true}\nexpect each(lump).layer {"distinct": false}\nexpect each(nobody).layer []'
play 1 '-:3: expect each\(lump\).layer \{"distinct": true\}'$'\n''  found \[0,0\]$' "$lumps"$'\nexpect each(lump).layer {"distinct": true}'
play 1 'each\(NAME\) wants a step after it' $'expect each(lump) []'

# A pick is the first of its paths that passes, and stands for it from then on; one that none passes fails.
play 0 '^$' $'pick it ["nobody", "camera_main", "sky_dome"] @*.active true 1\nexpect @$it.position = @camera_main.position'
play 1 'none of \["sky_dome","camera_main"\] passed' $'pick it ["sky_dome", "camera_main"] @*.active false 5'
play 1 '\$who was never picked' $'expect @$who.active true'

play 0 '^$' $'call @gui_title cs_gui_title.f_mode 2\nexpect player.mode 2\ncall cs_gui_title.f_mode 1\nexpect player.mode 1'
play 1 'takes 1 arguments' $'call @gui_title cs_gui_title.f_mode'
play 1 'takes 1 arguments' $'call cs_gui_title.f_mode 1 2'
play 1 'unknown object "nobody"' $'call @nobody cs_body.f_sit'
play 1 'sky_dome has no cs_body' $'call @sky_dome cs_body.f_sit'
play 1 'a body is a "sphere", a "box" or a "capsule"' $'body lump {"density": 1, "at": [0, 1, 0]}'
play 1 'unknown key "mass"' $'body lump {"sphere": 1, "mass": 1, "density": 1, "at": [0, 1, 0]}'

# A counter's point moved out onto the pavement is not offered to one who walks up to the counter and faces it.
play 0 'obj_counter/trigger_greengrocer at \[-2,0,-18.1\]: is not offered before its front' \
    $'start 0\nlevel scene_akihabara\nset @trigger_greengrocer.position [-2, 0, -18.1]\nvisit'

# A rally needs a match under way.
play 1 '-:1: rally'$'\n''  no match is being played$' $'rally'

# Serving at the cafe needs the job, and a guest who has ordered.
play 1 '-:3: serve_order'$'\n''  nobody is at work in the cafe$' $'start 0\nlevel scene_akihabara\nserve_order'
play 1 'serve_order takes "wrong" and a table, not right' $'set vr 5\nserve_order right'

exit $failed
