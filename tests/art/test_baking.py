"""Runs bake.py on a small folder of sources."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "art" / "bake.py"


class Baking(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "art").mkdir()

    def write(self, name, text):
        (self.root / "art" / name).write_text(text)

    def script(self, name, output, value, head=""):
        """A script that also notes each time that it is run."""
        self.write(
            f"{name}.py",
            f"{head}\nfrom kit.outputs import document\n@document('{output}')\ndef build():\n"
            f"    print('{name}', file=open('{self.root}/runs', 'a'))\n    return {value}\n",
        )

    def bake(self, out="assets", cache="cache"):
        """Gives the scripts that ran."""
        (self.root / "runs").write_text("")
        self.result = subprocess.run(
            [sys.executable, "-B", BAKE, "--art", self.root / "art", "--out", self.root / out],
            env=os.environ | {"TALVIK_ART_CACHE": str(self.root / cache)},
            capture_output=True,
            text=True,
        )
        return sorted((self.root / "runs").read_text().split())

    def assets(self, out="assets"):
        return {path.name: path.read_bytes() for path in (self.root / out).iterdir()}

    def test_only_what_depends_on_a_change_runs_again(self):
        self.write("sizes.py", "WIDTH = 1")
        self.write("tune.abc", "C")
        self.script("wall", "wall", "WIDTH", "from sizes import WIDTH")
        self.script("house", "house", "0", "import wall")
        self.script("song", "song", "0", "INPUTS = ['*.abc']")
        self.assertEqual(self.bake(), ["house", "song", "wall"])
        self.assertEqual(self.bake(), [])
        self.write("sizes.py", "WIDTH = 2")
        self.assertEqual(self.bake(), ["house", "wall"])
        self.assertEqual(self.assets()["wall.json"], b"2")
        self.write("tune.abc", "D")
        self.assertEqual(self.bake(), ["song"])
        self.assertEqual(self.bake(out="second"), [])
        self.assertEqual(self.assets("second"), self.assets())

    def test_a_failure_is_loud_and_spares_everything_else(self):
        self.script("broken", "old", "1")
        self.bake()
        self.script("broken", "old", "1 / 0")
        self.script("sound", "new", "2")
        for _ in range(2):
            self.bake()
            self.assertEqual(self.result.returncode, 1)
            self.assertRegex(self.result.stderr, "(?s)broken.py.*ZeroDivisionError")
            self.assertEqual(self.assets(), {"old.json": b"1", "new.json": b"2"})

    def test_stale_files_go_and_other_files_stay(self):
        self.script("renamed", "before", "1")
        self.script("removed", "orphan", "2")
        self.bake()
        (self.root / "assets" / "data.xml").write_text("")
        (self.root / "art" / "removed.py").unlink()
        self.script("renamed", "after", "1")
        self.bake()
        self.assertEqual(set(self.assets()), {"after.json", "data.xml"})

    def test_two_scripts_may_not_make_one_file(self):
        self.script("first", "same", "1")
        self.script("second", "same", "2")
        self.bake()
        self.assertEqual(self.result.returncode, 1)
        self.assertIn("first.py also makes same.json", self.result.stderr)

    def test_a_shaded_model_has_the_same_bytes_every_time(self):
        self.write(
            "rock.py", "from kit import *\n@model('rock')\ndef rock():\n    return box(1), sphere(0.7).roughen(0.1)"
        )
        self.bake()
        self.bake(out="second", cache="second_cache")
        self.assertEqual(self.assets()["rock.glb"], self.assets("second")["rock.glb"])
