#!/bin/bash
# The content check refuses a drawing-game picture with a colour that no crayon has: such a pixel could never be
# matched. The game's own assets, with one picture given a pixel of a colour between two crayons.
set -euo pipefail
build=$(readlink -f "$1")
assets=$(mktemp -d)
trap 'rm -rf "$assets"' EXIT
cp -rs "$build/assets/." "$assets/"
"$build/talvik-check" --assets "$assets" drawing

picture=ui/drawing/fish_colour.png
rm "$assets/$picture"
/usr/bin/python3 - "$build/assets/$picture" "$assets/$picture" <<'PYTHON'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
width, height = struct.unpack(">II", data[16:24])
chunks, at = [], 8
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    chunks.append((kind, data[at + 8:at + 8 + length]))
    at += 12 + length
raw = bytearray(zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT")))
assert raw[0] == 0, "rows are stored unfiltered"
raw[1:5] = bytes((200, 120, 90, 255))  # the top left pixel: a shade that no crayon has
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
header = next(body for kind, body in chunks if kind == b"IHDR")
open(sys.argv[2], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw)))
                              + chunk(b"IEND", b""))
PYTHON
if report=$("$build/talvik-check" --assets "$assets" drawing 2>&1); then
    echo "the check let a stray colour through"
    exit 1
fi
grep -q "fish_colour.png: the pixel at (0, 0) is #c8785aff, which no crayon has" <<<"$report" || { echo "$report"; exit 1; }
