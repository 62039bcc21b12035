#!/usr/bin/python3
"""Bakes the sources in art/ into assets. README.md beside this file explains how to write them."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from baking.cache import BakeError, Cache
from baking.folder import AssetFolder
from baking.sources import Sources

ART = Path(__file__).resolve().parent


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the assets folder")
    parser.add_argument("--art", type=Path, default=ART, help="the folder of sources")
    parser.add_argument("prefixes", nargs="*", metavar="NAME-PREFIX",
                        help="bake only the sources whose path, or one of whose outputs, starts so")
    return parser.parse_args()


def is_selected(job, folder, prefixes):
    names = [job.name, *folder.outputs_of(job.name)]
    return not prefixes or any(name.startswith(tuple(prefixes)) for name in names)


def bake(jobs, cache, folder):
    """Bakes the jobs side by side, installs what they made, and returns how many failed."""
    failures = 0
    workers = int(os.environ.get("TALVIK_ART_JOBS") or os.cpu_count())
    with ThreadPoolExecutor(workers) as pool:
        for job, result in [(job, pool.submit(cache.fetch, job)) for job in jobs]:
            try:
                folder.install(job, result.result())
            except BakeError as error:
                print(f"art/{job.name}: error: baking failed\n{error}", file=sys.stderr, flush=True)
                failures += 1
    return failures


def main():
    arguments = parse_arguments()
    out = arguments.out.resolve()
    jobs = Sources(arguments.art.resolve()).jobs()
    shared_cache = os.environ.get("TALVIK_ART_CACHE")
    cache = Cache(Path(shared_cache).resolve() if shared_cache else out.parent / "art-cache")
    with AssetFolder(out) as folder:
        selected = [job for job in jobs if is_selected(job, folder, arguments.prefixes)]
        if arguments.prefixes and not selected:
            sys.exit(f"no art source matches {' '.join(arguments.prefixes)}")
        outdated = [job for job in selected if not folder.is_current(job)]
        folder.keep_only(jobs)
        folder.release(outdated)
        failures = bake(outdated, cache, folder)
    if not shared_cache:
        cache.keep_only(jobs)
    if outdated:
        print(f"art: {len(outdated) - failures} baked, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
