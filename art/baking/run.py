"""Bakes one source into an empty folder, under Python or Blender: run.py -- ROOT NAME OUT."""

import importlib
import sys
from pathlib import Path

root, name, out = map(Path, sys.argv[sys.argv.index("--") + 1:])
sys.dont_write_bytecode = True
sys.path[:0] = [str(root), str(Path(__file__).resolve().parents[1])]

from kit import outputs  # noqa: E402 - found through the path set above

if name.suffix == ".svg":
    outputs.write_picture(outputs.Out(out).path(name.with_suffix(".png")), (root / name).read_text("utf-8"))
else:
    script = importlib.import_module(".".join(name.with_suffix("").parts))
    outputs.write_declared(script, outputs.Out(out))
