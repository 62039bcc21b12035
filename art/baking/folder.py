"""Keeps the assets folder in step with the sources."""

import fcntl
import filecmp
import json
import shutil

from baking.cache import BakeError


class AssetFolder:
    """The assets folder and the ledger, kept beside it, of which job made which file.

    Files that the ledger does not list belong to someone else and are left alone. Leaving the
    `with` block removes the files that no job makes any more.
    """

    def __init__(self, root):
        self.root = root
        self.ledger_path = root.with_name(root.name + "-ledger.json")

    def __enter__(self):
        self.root.mkdir(parents=True, exist_ok=True)
        self.lock = open(self.ledger_path.with_suffix(".lock"), "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        self.ledger = json.loads(self.ledger_path.read_text()) if self.ledger_path.exists() else {}
        self.files_before = self.files()
        return self

    def __exit__(self, *exception):
        for name in self.files_before - self.files():
            (self.root / name).unlink(missing_ok=True)
        draft = self.ledger_path.with_suffix(".draft")
        draft.write_text(json.dumps(self.ledger))
        draft.replace(self.ledger_path)
        self.lock.close()

    def files(self):
        return {name for entry in self.ledger.values() for name in entry["outputs"]}

    def outputs_of(self, job_name):
        return self.ledger.get(job_name, {}).get("outputs", [])

    def is_current(self, job):
        entry = self.ledger.get(job.name)
        return bool(entry) and entry["key"] == job.key and all(
            (self.root / name).exists() for name in entry["outputs"])

    def keep_only(self, jobs):
        self.ledger = {job.name: self.ledger[job.name] for job in jobs if job.name in self.ledger}

    def release(self, jobs):
        """Lets other jobs take over these jobs' outputs. A job that then fails keeps its old files."""
        for job in jobs:
            self.ledger[job.name] = {"key": None, "outputs": self.outputs_of(job.name)}

    def install(self, job, result):
        names = sorted(path.relative_to(result).as_posix() for path in result.rglob("*") if path.is_file())
        self.refuse_clashes(job, set(names))
        for name in names:
            copy_if_changed(result / name, self.root / name)
        self.ledger[job.name] = {"key": job.key, "outputs": names}

    def refuse_clashes(self, job, names):
        for other, entry in self.ledger.items():
            shared = names.intersection(entry["outputs"])
            if shared and entry["key"] and other != job.name:
                raise BakeError(f"art/{other} also makes {', '.join(sorted(shared))}")


def copy_if_changed(source, target):
    if target.exists() and filecmp.cmp(source, target, shallow=False):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, target)
