"""Runs the baker on a tiny set of sources of its own."""

import array
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SHEET = '<svg xmlns="http://www.w3.org/2000/svg"><circle id="dot" r="{}"/><use id="spot" href="#dot"/></svg>'
SPOT = 'Picture("UI/spot", 8, 6, use("spot"), insets=(1, 2, 3, 4))'
TILE = 'Picture("UI/tile", 4, 4, box(4, 4, "red"))'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.output = self.root / "output"
        shutil.copy(ASSETS / "bake.py", self.root)
        shutil.copytree(ASSETS / "studio", self.root / "studio")
        self.write("symbols/sheet.svg", SHEET.format(2))
        self.describe(SPOT, TILE)

    def write(self, name, text):
        (self.root / name).parent.mkdir(exist_ok=True)
        (self.root / name).write_text(text)

    def describe(self, *pictures):
        imports = "from studio.picture import Picture\nfrom studio.svg import box, use\n"
        self.write("pictures/family.py", f"{imports}def pictures(): return [{', '.join(pictures)}]")

    def bake(self):
        command = [sys.executable, "-B", self.root / "bake.py", self.output]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def test_editing_a_symbol_rebakes_only_the_pictures_that_reach_it(self):
        self.assertIn("2 of 2", self.bake().stdout)
        before = (self.output / "UI/spot.png").read_bytes()
        self.assertIn("0 of 2", self.bake().stdout)
        self.write("symbols/sheet.svg", SHEET.format(3))
        self.assertIn("1 of 2", self.bake().stdout)
        self.assertNotEqual((self.output / "UI/spot.png").read_bytes(), before)

    def test_the_output_follows_the_sources(self):
        self.bake()
        (self.output / "UI/spot.png").unlink()
        self.describe(SPOT)
        self.bake()
        self.assertEqual(os.listdir(self.output / "UI"), ["spot.png"])
        self.assertEqual((self.output / "sprites.txt").read_text(), "UI/spot 8 6 1 2 3 4\n")

    def test_a_mistake_fails_the_bake_and_is_named(self):
        mistakes = {
            "UI/spot": (SPOT, SPOT),
            "absent": ('Picture("UI/a", 4, 4, use("absent"))',),
            "UI/torn": ('Picture("UI/torn", 4, 4, "<g>")',),
        }
        for culprit, pictures in mistakes.items():
            with self.subTest(culprit):
                self.describe(*pictures)
                result = self.bake()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"'{culprit}'", result.stderr)

    def test_what_rings_past_the_end_of_a_loop_is_heard_at_its_start(self):
        tune = 'Sound("Tune", [Voice("synth .2 sine 440", at=0.9)], loop=1)'
        self.write("sounds/tune.py", f"from studio.sound import Sound, Voice\ndef sounds(): return [{tune}]")
        self.bake()
        with wave.open(str(self.output / "Tune.wav")) as sound:
            self.assertEqual(sound.getnframes(), sound.getframerate())
            self.assertGreater(max(array.array("h", sound.readframes(1000))), 10000)


if __name__ == "__main__":
    unittest.main()
