#!/usr/bin/env bash
# The programs as a shell sees them: their exit codes and what they print.
set -u
cd "$1" || exit 1
unset DISPLAY WAYLAND_DISPLAY
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# check EXIT-CODE PATTERN COMMAND...
check() {
    local code=$1 pattern=$2 output
    shift 2
    output=$("$@" 2>&1)
    [ $? = "$code" ] && [[ $output =~ $pattern ]] && return
    printf 'FAILED: %s\n%s\n' "$*" "$output"
    failed=1
}

line=$'[^\n]*'
check 0 '--data-dir' ./talvik --help
check 0 '^talvik [0-9.]+$' ./talvik --version
check 2 "^$line--frobnicate$line\$" ./talvik --frobnicate
check 2 "^$line--size$line\$" ./talvik --size 0x9
check 1 "^talvik: cannot open the display$line\$" env SDL_VIDEODRIVER=x11 ./talvik --data-dir "$scratch"

check 1 '-:2: expect level "moon".*found "' ./talvik-play - <<<$'wait 1\nexpect level "moon"'
check 1 'unknown command "dance"' ./talvik-play - <<<dance

mkdir "$scratch/templates"
echo '{"name": "teapot", "cs_spout": {}}' >"$scratch/templates/pot.json"
check 1 'templates/pot.*teapot.*cs_spout' ./talvik-check --assets "$scratch" objects

exit $failed
