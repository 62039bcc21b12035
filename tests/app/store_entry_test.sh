#!/usr/bin/env bash
# The desktop package's store entry and menu entry pass their checkers, its pictures are the files that it names, and
# the script that takes them still plays through. The package itself is built and installed by package_test.sh, beside
# this one.
set -u
. "$(dirname "$0")/../support/check.sh"
. "$(dirname "$0")/../support/appstream.sh"
build=$(readlink -f "$1")
source=$(readlink -f "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=org.talvik.Talvik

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

exit $failed
