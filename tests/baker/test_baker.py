"""Runs tools/bake on tiny source folders: /usr/bin/python3 -m unittest discover -s tests/baker"""

import array
import ctypes
import io
import os
import plistlib
import re
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"
RATE = 44100
DOT = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle r="4"/></svg>'


def script(*rows):
    return "[speakers]\nkitten = { pitch = 4 }\n[lines]\n" + "\n".join(rows)


def recipes(*rows):
    """A recipe file from pairs of @sound's arguments and an expression."""
    return "from baker.synth import *\n" + "".join(
        f"@sound({mark})\ndef recipe{n}():\n    return {body}\n" for n, (mark, body) in enumerate(rows))


SOURCES = {
    "pictures/room/dot.svg": DOT,
    "sounds/voices.toml": script('"hi.mp3" = ["kitten", 2, "Hello!"]', '"bye.mp3" = ["kitten", 2, "Goodbye!"]'),
    "sounds/things.py": recipes(('"hiss.mp3"', "noise(0.2, 500, 4000)"),
                                ('"beep.mp3"', 'tone(0.2, 440), {"beep.txt": "one beep"}')),
    "translations/Words.txt": "[de] German\nja\nnein\n[px] holds a place\n[en] English\nyes\nno\n",
}


def decode(path):
    """The samples that the game's decoder gets from a mono MP3."""
    mpg123 = ctypes.CDLL("libmpg123.so.0")
    mpg123.mpg123_new.restype = ctypes.c_void_p
    handle = ctypes.c_void_p(mpg123.mpg123_new(None, None))
    mpg123.mpg123_open(handle, bytes(path))
    block, size, data = ctypes.create_string_buffer(1 << 16), ctypes.c_size_t(), b""
    status, new_format = 0, -11
    while status in (0, new_format):
        status = mpg123.mpg123_read(handle, block, ctypes.c_size_t(len(block)), ctypes.byref(size))
        data += block.raw[:size.value]
    mpg123.mpg123_delete(handle)
    return array.array("h", data)


def row_filters(path):
    """The filter types that the rows of an 8-bit PNG use."""
    data, chunks, at = path.read_bytes(), {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, _, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    row = 1 + width * {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    return set(zlib.decompress(chunks[b"IDAT"])[::row][:height])


class Project:
    def __init__(self, test, sources):
        self.root = Path(test.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.write(sources)

    def write(self, sources):
        for name, text in sources.items():
            path = self.root / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def run(self):
        environment = {name: value for name, value in os.environ.items() if name != "PEBBLECOVE_BAKE_CACHE"}
        return subprocess.run([BAKE, "--sources", self.root / "assets", "--out", self.out, "--jobs", "2"],
                              env=environment, capture_output=True, text=True)

    def bake(self):
        """How many jobs had to run."""
        done = self.run()
        assert done.returncode == 0, done.stderr
        return max(map(int, re.findall(r"baked (\d+)", done.stdout)), default=0)

    def files(self):
        return {path.name: path.read_bytes() for path in self.out.iterdir()}


class BakerTest(unittest.TestCase):
    def test_two_bakes_from_nothing_give_the_same_bytes(self):
        first, second = Project(self, SOURCES), Project(self, SOURCES)
        first.bake()
        second.bake()
        self.assertEqual(set(first.files()), {"dot.png", "hi.mp3", "bye.mp3", "hiss.mp3", "beep.mp3", "beep.txt",
                                              "Words.plist"})
        self.assertEqual(first.files()["beep.txt"], b"one beep")
        self.assertEqual(first.files(), second.files())

    def test_an_edit_rebakes_only_what_it_touches(self):
        project = Project(self, SOURCES)
        project.bake()
        self.assertEqual(project.bake(), 0)
        for source, old, new, changed in [("sounds/voices.toml", "Hello", "Good morning", {"hi.mp3"}),
                                          ("sounds/things.py", "440", "660", {"beep.mp3"}),
                                          ("translations/Words.txt", "nein", "nee", {"Words.plist"})]:
            with self.subTest(source):
                before = project.files()
                project.write({source: SOURCES[source].replace(old, new)})
                self.assertEqual(project.bake(), 1)
                self.assertEqual({name for name, data in project.files().items() if data != before[name]}, changed)
        (project.root / "assets/pictures/room/dot.svg").unlink()
        project.bake()
        self.assertNotIn("dot.png", project.files())

    def test_a_bad_source_stops_the_bake_with_its_name_and_the_reason(self):
        for source, text, reason in [
            ("pictures/room/bad.svg", "<svg", "line 1"),
            ("pictures/yard/dot.svg", DOT, "dot.png is also made by"),
            ("sounds/bad.toml", script('"a.mp3" = ["dog", 2, "Woof"]'), "unknown speaker dog"),
            ("sounds/bad.toml", script('"a.mp3" = ["kitten", 0.5, "This is far too long."]'), "allows 0.5 s"),
            ("sounds/bad.py", recipes(('"a.mp3"', "whistle()")), "whistle"),
            ("sounds/bad.py", recipes(('"a.mp3", level=-70', "tone(1, 440)")), "a.mp3 is silent"),
            ("sounds/bad.py", recipes(('"a.mp3", loop=True', "tone(1, 440.25)")), "a.mp3 clicks"),
            ("translations/bad.txt", "[de]\nja\n[en]\nyes\nno\n", "[de] has 1 lines"),
        ]:
            with self.subTest(reason):
                done = Project(self, {"pictures/room/dot.svg": DOT, source: text}).run()
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(source, done.stderr)
                self.assertIn(reason, done.stderr)

    def test_a_large_picture_is_also_saved_in_strips_and_all_keep_the_drawn_pixels_unfiltered(self):
        from PIL import Image
        field = ('<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="1000">'
                 '<linearGradient id="g"><stop offset="0" stop-color="red"/><stop offset="1" stop-opacity="0.2"/>'
                 '</linearGradient><rect width="1100" height="1000" fill="url(#g)"/>'
                 '<circle cx="550" cy="500" r="400" fill="blue" fill-opacity="0.5"/></svg>')
        project = Project(self, {"pictures/room/field.svg": field, "pictures/room/dot.svg": DOT})
        project.bake()
        names = sorted(name for name in project.files() if name.startswith("field."))
        self.assertEqual(names, ["field.png"] + [f"field.strip{index}.png" for index in range(3)])
        self.assertNotIn("dot.strip0.png", project.files())
        whole = Image.open(project.out / "field.png").convert("RGBA")
        strips = [Image.open(project.out / name).convert("RGBA") for name in names[1:]]
        joined = Image.new("RGBA", whole.size)
        top = 0
        for strip in strips:
            self.assertEqual(strip.width, whole.width)
            joined.paste(strip, (0, top))
            top += strip.height
        self.assertEqual(top, whole.height)
        self.assertEqual(joined.tobytes(), whole.tobytes())
        # Rewritten to decode quickly, with the pixels as they were drawn.
        drawn = subprocess.run(["rsvg-convert"], input=field.encode(), capture_output=True, check=True).stdout
        drawn = Image.open(io.BytesIO(drawn))
        self.assertEqual(Image.open(project.out / "field.png").mode, drawn.mode)
        self.assertEqual(whole.tobytes(), drawn.convert("RGBA").tobytes())
        for name in names:
            self.assertEqual(row_filters(project.out / name), {0}, name)

    def test_decoded_sounds_keep_to_their_marks(self):
        project = Project(self, {
            "sounds/voices.toml": script('"hurried.mp3" = ["kitten", 1.5, "It looks so beautiful from here!"]'),
            "sounds/things.py": recipes(('"loop.mp3", loop=True', "tone(1, 200)"),
                                        ('"chorus.mp3", level=-6, copies=5', "tone(0.2, 440)"))})
        project.bake()
        self.assertLessEqual(len(decode(project.out / "hurried.mp3")), 1.5 * RATE)
        self.assertLess(5 * max(decode(project.out / "chorus.mp3")), 32767)
        loop = decode(project.out / "loop.mp3")
        self.assertEqual(len(loop), RATE)
        self.assertLess(abs(loop[0] - loop[-1]), 0.1 * max(loop))

    def test_translations_keep_their_order_and_empty_blocks_carry_english(self):
        project = Project(self, {"translations/Words.txt": SOURCES["translations/Words.txt"]})
        project.bake()
        self.assertEqual(plistlib.loads(project.files()["Words.plist"]),
                         {"yes": ["ja", "yes", "yes"], "no": ["nein", "no", "no"]})
