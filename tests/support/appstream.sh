# shellcheck shell=bash
# Sourced by the package's tests, after check.sh.
# The one note kept on purpose: the id, the desktop file and the icon share the capitals of the name.
allowed_note="cid-contains-uppercase-letter"

# appstream FOLDER-OR-FILE: no note from appstreamcli but the allowed one; --no-net, as the pictures live on the site.
appstream() {
    local output notes
    output=$(appstreamcli "$@" --no-net --pedantic 2>&1)
    local ended=$?
    notes=$(grep -E '^ *[EWIP]: ' <<<"$output" | grep -v "$allowed_note")
    [ "$ended" = 0 ] && [ -z "$notes" ] && return
    printf 'FAILED (exit %s): appstreamcli %s\n%s\n' "$ended" "$*" "$output"
    failed=1
}
