# Sourced by the benchmarks that play in a real window: a virtual 1280x720 X display on $display, made ready, and a
# scratch folder $work. On exit the game in $game, the display and the folder go; a script that wants the folder kept
# sets KEEP to where it is copied first.
work=$(mktemp -d)
export ALSOFT_DRIVERS=null

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
game=
finish() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    [ -n "${KEEP:-}" ] && cp -r "$work" "$KEEP" || true
    rm -rf "$work"
}
trap finish EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break || sleep 0.1; done
