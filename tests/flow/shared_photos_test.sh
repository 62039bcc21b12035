#!/bin/bash
# The photo files are shared by both slots: a new game's photo never replaces one that a slot lists.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() { "$build/talvik-play" --size 320x180 --data-dir "$data" -; }

take_photo='click gui_phone_btn
click gui_pbtn_camera
wait 90
click pbtn_snap
click pbtn_save'

play <<END
start 2
$take_photo
expect player.photo ["1"]
click gui_tl_ico
wait 30
click gui_pbtn_save
wait 30
click slot1/btn_save
expect @gui_req_text.text "Your game is saved."
END
kept=$(cksum <"$data/kv9m_scr01.png")

play <<END
until cs_loader.load_kind ""
start 2
$take_photo
expect player.photo ["2"]
END
[ "$(cksum <"$data/kv9m_scr01.png")" = "$kept" ]
[ -f "$data/kv9m_scr02.png" ]
