"""Mirrors data/ into the assets folder, which the baked art shares: only what this script put there is removed."""

import filecmp
import shutil
import sys
from pathlib import Path


def main(source, target, record):
    names = {str(path.relative_to(source)) for path in source.rglob("*") if path.is_file()}
    copied_before = set(record.read_text().splitlines()) if record.exists() else set()
    for name in copied_before - names:
        (target / name).unlink(missing_ok=True)
    for name in names:
        if not (target / name).exists() or not filecmp.cmp(source / name, target / name):
            (target / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source / name, target / name)
    record.write_text("\n".join(sorted(names)))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
