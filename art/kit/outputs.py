"""How a script declares the files that it makes."""

import inspect
import json
import subprocess
from collections import defaultdict

_declared = defaultdict(list)


class Out:
    """The folder that a script writes to. Names are paths below assets/, with their endings."""

    def __init__(self, root):
        self.root = root

    def path(self, name):
        """A new file's place, with its folder made, for a tool that writes the file itself."""
        path = self.root / name
        if path.exists():
            raise ValueError(f"{name} is made twice")
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def write(self, name, content):
        """Writes bytes or text as they are, and anything else as JSON."""
        if not isinstance(content, (bytes, str)):
            content = json.dumps(content, separators=(",", ":"), default=lambda array: array.tolist())
        self.path(name).write_bytes(content.encode() if isinstance(content, str) else content)


def output(write):
    """Declares a function that is given an `Out` and writes whatever files it likes."""
    # The declaration belongs to the module being loaded, so one script can import another.
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    _declared[frame.f_globals["__name__"]].append(write)
    return write


def declarer(write):
    """A decorator which declares that `write(out, build)` is to run, and leaves `build` callable."""
    def declare(build):
        output(lambda out: write(out, build))
        return build
    return declare


def picture(name, *arguments):
    """Declares NAME.png, from a function that is given the arguments and returns SVG text."""
    return declarer(lambda out, draw: write_picture(out.path(name + ".png"), draw(*arguments)))


def document(name, *arguments):
    """Declares NAME.json, from a function that is given the arguments and returns its content."""
    return declarer(lambda out, build: out.write(name + ".json", build(*arguments)))


def svg(width, height, *elements):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{"".join(elements)}</svg>')


def write_picture(path, text):
    subprocess.run(["rsvg-convert", "--output", path], input=text.encode(), check=True)


def write_declared(script, out):
    for write in _declared[script.__name__]:
        write(out)
