"""Runs jobs and keeps what they made."""

import fcntl
import os
import shutil
import subprocess
import sys

from baking.sources import RUNNER, Sources

# Fixed hashing keeps the order of sets, and so the output, the same from run to run.
JOB_ENVIRONMENT = {"PYTHONHASHSEED": "0", "OPENBLAS_NUM_THREADS": "1", "PYTHONDONTWRITEBYTECODE": "1"}


class BakeError(Exception):
    """A job failed; the text says why."""


class Cache:
    """A folder with one subfolder of outputs for each job key.

    Several builds may share it: a result appears whole or not at all, and a build that wants a
    result which another is making waits for it.
    """

    def __init__(self, root):
        self.root = root
        root.mkdir(parents=True, exist_ok=True)

    def fetch(self, job):
        """The folder of the job's outputs, baked now if need be."""
        result = self.root / job.key
        with open(result.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not result.is_dir():
                run(job, result)
        return result

    def keep_only(self, jobs):
        keys = {job.key for job in jobs}
        for entry in self.root.iterdir():
            if entry.stem not in keys:
                shutil.rmtree(entry) if entry.is_dir() else entry.unlink()


def run(job, result):
    unfinished = result.with_suffix(".unfinished")
    shutil.rmtree(unfinished, ignore_errors=True)
    unfinished.mkdir()
    process = subprocess.run([sys.executable, RUNNER, "--", job.root, job.name, unfinished],
                             env=os.environ | JOB_ENVIRONMENT, text=True, errors="replace",
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if process.returncode != 0:
        shutil.rmtree(unfinished)
        raise BakeError(process.stdout.strip())
    if Sources(job.root).job(job.root / job.name).key != job.key:
        raise BakeError("a source was edited while it was baking: bake again")
    unfinished.rename(result)
