# shellcheck shell=bash disable=SC2034 # what it sets is read by the scripts that source it
# Shared by the checks of talvik-play that must fail, and say what they found, so that a check that always passes
# shows there. They are split by how long they play, so that they run side by side. Sourced with the build folder as
# its argument.
set -u
cd "$1" || exit 1
failed=0

# play EXIT-CODE PATTERN SCRIPT
play() {
    local code=$1 pattern=$2 output
    output=$(./talvik-play - <<<"$3" 2>&1)
    [ $? = "$code" ] && [[ $output =~ $pattern ]] && return
    printf 'FAILED: %s\n%s\n' "$3" "$output"
    failed=1
}

# At work in the cafe, for the soaks that must stay there.
job=$'start 0\nset player.equip[7] "50028"\nset player.equip[5] "61008"\nlevel scene_akihabara\nwalk trigger_arubaito\nkey e\nuntil @gui_req_ok.active true\nclick gui_req_ok\nuntil vr 5'
