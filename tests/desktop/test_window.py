"""Plays the real window under Xvfb with real clicks and keys. The argument is the build folder.

What the window shows is told by likeness to pebblecove-drive's pictures of the same screens. Its last
screenshots and its log are left in the build folder, as window-*.png and window.log.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE = 90


def thumbnail(picture):
    return picture.convert("RGB").resize((24, 16), Image.BOX)


def unlikeness(first, second):
    return sum(ImageStat.Stat(ImageChops.difference(thumbnail(first), thumbnail(second))).mean) / 3


class Window(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.scratch), "LANG": "en_GB.UTF-8",
                            "SDL_AUDIODRIVER": "dummy"}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd="/", text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def drive(self, *commands):
        answers = subprocess.run([BUILD / "pebblecove-drive"], input="\n".join(commands), text=True,
                                 capture_output=True, check=True).stdout
        return json.loads(answers.splitlines()[-1])

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.environment, text=True,
                                       timeout=PATIENCE).strip()

    def grab(self):
        return ImageGrab.grab((0, 0, *self.size), xdisplay=self.environment["DISPLAY"])

    def await_screen(self, name, nudge=lambda: None):
        """Time is real, so input is repeated until the game is ready for it."""
        expected = Image.open(self.scratch / f"{name}.png").copy()
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            shown = self.grab()
            shown.save(BUILD / f"window-{name}.png", compress_level=1)
            if unlikeness(shown, expected) < 6:
                return
            nudge()
            time.sleep(0.3)
        self.fail(f"the window never showed the {name}")

    def holds_still(self):
        before = self.grab()
        time.sleep(1)
        return before == self.grab()

    def test_draws_and_answers_click_escape_resize_focus_and_mapping(self):
        title = self.drive("step 4", f"shot {self.scratch}/title.png", "state")
        left, bottom, right, top = next(node["box"] for node in title["nodes"] if node["name"] == "Main_play.png")
        x, y = (left + right) / 2, (bottom + top) / 2
        self.drive("step 4", f"down {x} {y}", f"up {x} {y}", "step 9", f"shot {self.scratch}/map.png")

        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1152x768x24", stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        game = self.start(BUILD / "pebblecove", "--verbose", stderr=self.enterContext(open(BUILD / "window.log", "w")))
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Pebble Cove Voyage$")
        self.size = (1152, 768)
        self.await_screen("title")

        self.size = (900, 500)
        self.xdotool("windowsize", window, *self.size, "windowfocus", window)
        self.await_screen("title")
        self.xdotool("mousemove", round(x / 1024 * self.size[0]), round((1 - y / 768) * self.size[1]))
        self.await_screen("map", lambda: self.xdotool("click", 1))
        self.await_screen("title", lambda: self.xdotool("key", "Escape"))

        root = self.xdotool("search", "--maxdepth", 0, "--name", "")
        self.xdotool("mousemove", 1100, 700, "windowfocus", root)
        self.assertTrue(any(self.holds_still() for _ in range(10)), "the game rests without the focus")
        # The server forgets what an unmapped window showed; resting, the game must still show all of it again.
        self.xdotool("windowunmap", "--sync", window, "windowmap", "--sync", window, "sleep", 1)
        self.await_screen("title")
        self.xdotool("windowfocus", window)
        self.assertFalse(all(self.holds_still() for _ in range(10)), "the game goes on with the focus")

        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertTrue((self.scratch / ".local/share/pebblecove/settings.json").exists())

    def test_keeps_its_log_and_the_sound_library_off_the_terminal_unless_asked(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1152x768x24", stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        del self.environment["SDL_AUDIODRIVER"]  # without a sound card, the sound library has its say
        for options, state in (((), None), (("--verbose",), self.scratch / "state")):
            with self.subTest(options=options):
                if state:
                    self.environment["XDG_STATE_HOME"] = str(state)
                log = (state or self.scratch / ".local/state") / "pebblecove/pebblecove.log"
                terminal = self.scratch / "terminal.txt"
                game = self.start(BUILD / "pebblecove", *options, stdout=self.enterContext(open(terminal, "w")),
                                  stderr=subprocess.STDOUT)
                deadline = time.monotonic() + PATIENCE
                while not (log.exists() and "CALL INIT" in log.read_text()) and time.monotonic() < deadline:
                    time.sleep(0.3)
                time.sleep(3)  # the title screen is up
                game.terminate()
                self.assertEqual(game.wait(PATIENCE), 0)
                lines = log.read_text()
                self.assertIn("Sket_back.atlas Created From File", lines)
                if options:
                    self.assertIn("Sket_back.atlas Created From File", terminal.read_text())
                else:
                    self.assertEqual(terminal.read_text(), "")

    def test_says_in_one_sentence_what_is_missing(self):
        without_assets = shutil.copy(BUILD / "pebblecove", self.scratch)
        for program, complaint in ((BUILD / "pebblecove", "no display"), (without_assets, "are missing")):
            done = subprocess.run([program], env=self.environment, capture_output=True, text=True, timeout=PATIENCE)
            self.assertEqual(done.returncode, 1)
            self.assertRegex(done.stderr, rf"\A[^\n]*{complaint}[^\n]*\.\n\Z")


unittest.main()
