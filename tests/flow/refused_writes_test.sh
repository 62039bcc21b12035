#!/bin/bash
# When a file cannot be written or read, the player is told, gains nothing and loses nothing.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() { "$build/talvik-play" --size 320x180 --data-dir "$data" -; }

open_slots='start 2
click gui_phone_btn
click gui_pbtn_save'

play <<END
$open_slots
click slot1/btn_save
END
before=$(cat "$data"/savedata1.dat "$data"/kv9m_preview1.png | cksum)

# A full quota stops a write for any user, and must not end the game. Leftovers of old temporary files are no
# hindrance either.
mkdir "$data"/{savedata1.dat,kv9m_scr01.png,savesett.dat}.tmp
echo damaged > "$data/savedata2.dat"
(ulimit -f 0 && play) <<END
until cs_loader.load_kind ""
click btn_load_game
click slot2/btn_load
expect @gui_req_text.text "This save cannot be read."
click gui_req_ok
click gui_tl_ico
$open_slots
click slot1/btn_save
expect @gui_req_text.text {"has": "game could not be saved: the disk is full"}
click gui_req_ok
click gui_tl_ico
click gui_pbtn_settings
click gui_settings/btn_ok
expect @gui_req_text.text {"has": "settings could not be saved: the disk is full"}
click gui_req_ok
click gui_pbtn_camera
wait 90
remember storage
click pbtn_snap
click pbtn_save
expect @gui_req_text.text {"has": "photo could not be saved: the disk is full"}
recall storage
expect player.photo []
END
[ "$(cat "$data"/savedata1.dat "$data"/kv9m_preview1.png | cksum)" = "$before" ]
