"""Finds the jobs in the art folder, and gives each a key that changes when anything it reads does."""

import ast
import hashlib
import re
from dataclasses import dataclass
from pathlib import Path

TOOLING = {"kit", "baking", "bake.py"}
RUNNER = Path(__file__).with_name("run.py")
RUN_WITH = {RUNNER, RUNNER.parents[1] / "kit" / "outputs.py"}  # part of every job

# Parsing whole scripts would make a build with nothing to do several times slower.
IMPORT = re.compile(r"^[ \t]*import +([\w., ]+)", re.MULTILINE)
FROM_IMPORT = re.compile(r"^[ \t]*from +(\.*)([\w.]*) +import +(\([^)]*\)|.*)", re.MULTILINE)
INPUTS = re.compile(r"^INPUTS = (\[[^\]]*\])", re.MULTILINE)


@dataclass(frozen=True)
class Job:
    """One script or SVG file to bake."""

    root: Path
    name: str  # the path below the root
    key: str


class Sources:
    """The art folder, each file of which is read at most once."""

    def __init__(self, root):
        self.root = root
        self.digests = {}
        self.needs = {}

    def jobs(self):
        paths = sorted([*self.root.rglob("*.py"), *self.root.rglob("*.svg")])
        return [self.job(path) for path in paths if self.is_job(path)]

    def is_job(self, path):
        parts = path.relative_to(self.root).parts
        return parts[0] not in TOOLING and not any(part.startswith(("_", ".")) for part in parts)

    def job(self, path):
        name = path.relative_to(self.root).as_posix()
        digests = sorted(self.digest(file) for file in self.closure(path) | RUN_WITH)
        return Job(self.root, name, hashlib.sha256(" ".join([name, *digests]).encode()).hexdigest()[:32])

    def digest(self, path):
        if path not in self.digests:
            self.digests[path] = hashlib.sha256(path.name.encode() + path.read_bytes()).hexdigest()
        return self.digests[path]

    def closure(self, path):
        found, waiting = {path}, [path]
        while waiting:
            new = self.direct_needs(waiting.pop()) - found
            found |= new
            waiting += new
        return found

    def direct_needs(self, path):
        if path.suffix != ".py":
            return set()
        if path not in self.needs:
            text = path.read_text(encoding="utf-8")
            self.needs[path] = self.imported(path, text) | declared_inputs(path, text)
        return self.needs[path]

    def imported(self, path, text):
        modules = [self.root.joinpath(*name.split("."))
                   for names in IMPORT.findall(text) for name in re.findall(r"[\w.]+", names)]
        for dots, module, names in FROM_IMPORT.findall(text):
            base = (path.parents[len(dots) - 1] if dots else self.root).joinpath(*module.split("."))
            modules.append(base)
            if base.is_dir():
                modules += [base / name for name in re.findall(r"\w+", names)]
        files = [file for module in modules for file in (module.with_suffix(".py"), module / "__init__.py")]
        return {file for file in files if file.is_file()}


def declared_inputs(path, text):
    patterns = [pattern for listing in INPUTS.findall(text) for pattern in ast.literal_eval(listing)]
    return {file for pattern in patterns for file in path.parent.glob(pattern) if file.is_file()}
