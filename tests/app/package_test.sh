#!/usr/bin/env bash
# The Debian package as a player's system sees it: its store entry and menu entry pass their checkers, it installs,
# the menu entry starts the game from the installed data, and it removes without a trace. It installs into a folder
# of its own with dpkg's --root, so it needs no root and leaves the system alone.
set -u
. "$(dirname "$0")/../support/check.sh"
build=$(readlink -f "$1")
source=$(readlink -f "$(dirname "$0")/../..")
scratch=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
id=org.talvik.Talvik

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

appstream validate "$source/packaging/$id.metainfo.xml"
check 0 '^$' desktop-file-validate "$source/packaging/$id.desktop"

# Each picture is a file of the checkout, published at the same path under the homepage, of the size that the entry
# gives; the newest release is this version.
check 0 '^$' python3 - "$source" "$source/packaging/$id.metainfo.xml" "$("$build/talvik" --version)" <<'END'
import struct, sys, xml.etree.ElementTree as tree
source, metainfo, version = sys.argv[1], sys.argv[2], sys.argv[3].split()[-1]
component = tree.parse(metainfo).getroot()
home = component.findtext("url[@type='homepage']")
shots = component.findall("screenshots/screenshot")
if [shot.get("type") for shot in shots].count("default") != 1:
    print("not one default screenshot")
for shot in shots:
    image = shot.find("image")
    if not image.text.startswith(home):
        print(f"{image.text}: not under {home}")
        continue
    try:
        with open(f"{source}/{image.text[len(home):]}", "rb") as picture:
            head = picture.read(24)
    except OSError as error:
        print(f"{image.text}: {error}")
        continue
    size = struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None
    stated = (int(image.get("width", 0)), int(image.get("height", 0)))
    if size != stated or stated[0] * 9 != stated[1] * 16:
        print(f"{image.text}: {size} where the entry says {stated}, or not 16:9")
newest = component.find("releases/release")
if newest is None or newest.get("version") != version:
    print(f"the newest release is not {version}")
END

# The script that takes the pictures still plays through, and takes each of them.
mkdir -p "$scratch/shots/docs/pictures"
check 0 '^$' bash -c 'cd "$1" && "$2/talvik-play" --size 1280x720 "$3/packaging/screenshots.play"' - \
    "$scratch/shots" "$build" "$source"
for picture in $(grep -o 'docs/pictures/[a-z-]*\.png' "$source/packaging/$id.metainfo.xml"); do
    [ -s "$scratch/shots/$picture" ] || { echo "FAILED: packaging/screenshots.play takes no $picture"; failed=1; }
done

echo "Building the package"
check 0 'generated' cpack --config "$build/CPackConfig.cmake" -B "$scratch/deb"
package=$(ls "$scratch"/deb/*.deb 2>/dev/null) || exit 1

# A root of its own, whose database holds only what the package depends on, as this system has it installed.
root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
depends=$(dpkg-deb -f "$package" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | sort -u)
dpkg-query -s $depends >"$admin/status" 2>"$scratch/missing" || { cat "$scratch/missing"; failed=1; }
for name in $(dpkg-query -W -f '${binary:Package}\n' $depends 2>/dev/null); do : >"$admin/info/$name.list"; done
dpkg_here() { dpkg --root="$root" --force-not-root --force-script-chrootless --log=/dev/null "$@"; }
check 0 'Setting up talvik' dpkg_here -i "$package"

for file in usr/bin/talvik usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/256x256/apps/$id.png usr/share/talvik/assets/levels/boot.json; do
    [ -s "$root/$file" ] || { echo "FAILED: the package installs no $file"; failed=1; }
done
appstream validate-tree "$root"

# The menu entry, and each of its actions, run as a menu would: its Exec on a PATH that leads to the installed game.
# It shows its window, and is still playing a few seconds later; the data that it needs is only where it was installed.
Xvfb -displayfd 3 -screen 0 960x540x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break || sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display") PATH=$root/usr/bin:$PATH XDG_DATA_HOME=$scratch/home
# The display's drivers leak as they are unloaded, which a sanitized build would report at the end; and with no
# sound device here, the game would say that it plays silently.
export ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null
entry=$root/usr/share/applications/$id.desktop
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
launch() {
    local pid window words
    # It takes no files or addresses (%f, %u), so the line is the command and its words.
    read -ra words <<<"$1"
    "${words[@]}" 2>"$scratch/said" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --class "^$class\$" 2>/dev/null | head -n 1)
    sleep 3
    if [ -z "$window" ] || ! kill -0 "$pid" 2>/dev/null; then
        printf 'FAILED: %s shows no window of class %s, or stops\n' "$1" "$class"
        kill "$pid" 2>/dev/null
        failed=1
    fi
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" || { echo "FAILED: $1 ends with exit code $?"; failed=1; }
    [ -s "$scratch/said" ] && { printf 'FAILED: %s says\n' "$1"; cat "$scratch/said"; failed=1; }
}
while read -r command; do launch "$command"; done < <(sed -n 's/^Exec=//p' "$entry")
[ -d "$XDG_DATA_HOME/talvik" ] || { echo "FAILED: the game kept no data folder"; failed=1; }

# Removed and purged, it leaves nothing but the database.
check 0 'Removing talvik' dpkg_here -P talvik
check 1 'not installed' dpkg-query --admindir="$admin" -s talvik
left=$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/lib" -not -path "$admin*")
[ -z "$left" ] || { printf 'FAILED: the package leaves\n%s\n' "$left"; failed=1; }
exit $failed
