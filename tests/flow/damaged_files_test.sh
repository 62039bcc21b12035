#!/bin/bash
# A slot damaged after it was written offers the version that it replaced, and loads it; broken settings are set
# aside, and the player is told once.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() { "$build/talvik-play" --size 320x180 --data-dir "$data" -; }

play <<END
start 2
set player.money 777
click gui_phone_btn
click gui_pbtn_save
click slot1/btn_save
click gui_req_ok
set player.money 888
click gui_pbtn_save
click slot1/btn_save
click gui_req_ok
END
echo damaged >"$data/savedata1.dat"

play <<END
until cs_loader.load_kind ""
click btn_load_game
click slot1/btn_load
expect @gui_req_text.text "This save cannot be read. Load the one saved before it?"
click gui_req_ok
until level "scene_apart"
expect player.money 777
END

echo '{"achievements": [' >"$data/savesett.dat"
play <<END
until cs_loader.load_kind ""
expect @gui_req_text.text {"has": "kept in the data folder as <color='yellow'>savesett.dat.broken</color>"}
click gui_req_ok
click btn_load_game
click gui_tl_ico
wait 30
expect @gui_req.active false
END
[ "$(cat "$data/savesett.dat.broken")" = '{"achievements": [' ]
