#!/usr/bin/env bash
# What stops the game at start says so in one line and a failing exit code, and never leaves it hanging.
set -u
. "$(dirname "$0")/../support/check.sh"
build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT

# expect_stop CODE PATTERN COMMAND...: that exit code, and one line that matches; never a hang.
expect_stop() {
    local code=$1 pattern=$2
    shift 2
    check "$code" "^$line$pattern$line\$" timeout 120 "$@" </dev/null
}

# A copy of the game beside assets of its own, made of links but for the level that is broken.
mkdir "$scratch/game"
cp "$build/talvik-play" "$scratch/game/"
cp -rs "$build/assets" "$scratch/game/assets"
for level in scene_start scene_park; do
    cp --remove-destination "$build/assets/levels/$level.json" "$scratch/game/assets/levels/$level.json"
done
head -c 300 "$build/assets/levels/scene_park.json" >"$scratch/game/assets/levels/scene_park.json"
expect_stop 1 'broken: levels/scene_park.json: ' "$scratch/game/talvik-play" -
rm "$scratch/game/assets/levels/scene_park.json"
echo '{"objects": [{"template": "no/such/thing"}]}' >"$scratch/game/assets/levels/scene_start.json"
expect_stop 1 'broken: levels/scene_start.json: template no/such/thing' "$scratch/game/talvik-play" -

expect_stop 2 'data-dir: a folder must be named' "$build/talvik-play" --data-dir "" -

# A folder that cannot be made is said once, and the game plays on without saving.
touch "$scratch/plain"
output=$("$build/talvik-play" --data-dir "$scratch/plain/data" - <<<'wait 1' 2>&1) &&
    [[ $output == "The data folder $scratch/plain/data cannot be made or opened: nothing can be saved." ]] ||
    { printf 'FAILED: a folder beneath a file\n%s\n' "$output"; failed=1; }

# One game holds its folder while it waits for its next command; a second one on it stops.
mkfifo "$scratch/commands"
"$build/talvik-play" --data-dir "$scratch/data" - <"$scratch/commands" &
holder=$!
exec 3>"$scratch/commands"
echo 'wait 1' >&3
until [ -d "$scratch/data" ]; do sleep 0.1; done
sleep 1
expect_stop 1 "another game is running on the data folder $scratch/data" "$build/talvik-play" --data-dir "$scratch/data" -
exec 3>&-
wait "$holder" || failed=1

exit $failed
