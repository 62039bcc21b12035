#!/usr/bin/env bash
# The Debian package as a player's system sees it: it installs with its store entry valid where it lies, the menu
# entry starts the game from the installed data, and it removes without a trace. It installs into a folder of its own
# with dpkg's --root, so it needs no root and leaves the system alone. The entries in the checkout, and the pictures
# that they name, are checked by store_entry_test.sh beside it, so that the two run side by side.
set -u
. "$(dirname "$0")/../support/check.sh"
. "$(dirname "$0")/../support/appstream.sh"
build=$(readlink -f "$1")
scratch=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
id=org.talvik.Talvik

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

# Each library that the game is linked with is in a package that it depends on, as this system has them installed.
program=$root/usr/bin/talvik
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
    path=$(ldd "$program" | awk -v name="$library" '$1 == name { print $3 }')
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null)
    owner=${owner%%[:,]*}
    grep -qx "${owner:-none}" <<<"$depends" ||
        { echo "FAILED: the game is linked with $library, of ${owner:-no package}, which the package does not depend on"; failed=1; }
done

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
