#!/bin/bash
# A slot damaged after it was written offers the version that it replaced, and loads it; broken settings are set
# aside, and the player is told once; a save is never opened or written with an identifier other than its own.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() { "$build/talvik-play" --size 320x180 --data-dir "$data" -; }

play <<END
start 2
set player.money 777
include $(dirname "$(readlink -f "$0")")/../play/flow/save_twice.steps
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
expect @gui_req_text.text {"has": "kept in the data folder as ⁨<color='yellow'>savesett.dat.broken</color>⁩"}
click gui_req_ok
click btn_load_game
click gui_tl_ico
wait 30
expect @gui_req.active false
END
[ "$(cat "$data/savesett.dat.broken")" = '{"achievements": [' ]

cp "$data/savedata1.dat.previous" "$data/savedata1.dat"
TALVIK_DEVICE_ID=another-device play <<END
until cs_loader.load_kind ""
click btn_load_game
click slot1/btn_load
expect @gui_req_text.text "This save belongs to another device or identifier, and cannot be read here."
END

: >"$data/device-id"
before=$(cksum <"$data/savedata1.dat")
play <<END
until cs_loader.load_kind ""
click btn_load_game
click slot1/btn_load
expect @gui_req_text.text "This save cannot be opened: the device identifier in the data folder cannot be read."
click gui_req_ok
click gui_tl_ico
start 2
click gui_phone_btn
click gui_pbtn_save
wait 30
click slot1/btn_save
expect @gui_req_text.text {"has": "could not be saved: the device identifier in the data folder cannot be read"}
END
[ "$(cksum <"$data/savedata1.dat")" = "$before" ] && [ ! -s "$data/device-id" ]
