"""Runs tools/bake on tiny source folders: /usr/bin/python3 -m unittest discover -s tests/baker"""

import array
import ctypes
import io
import os
import plistlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import unittest.mock
import zlib
from pathlib import Path

import numpy as np

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"
sys.path.insert(0, str(BAKE.parent))
from baker import shapes  # noqa: E402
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
        self.assertEqual(set(first.files()), {"dot.png", "dot.shapes", "hi.mp3", "bye.mp3", "hiss.mp3", "beep.mp3",
                                              "beep.txt", "Words.plist"})
        self.assertEqual(first.files()["beep.txt"], b"one beep")
        self.assertEqual(first.files(), second.files())

    def test_an_edit_rebakes_only_what_it_touches(self):
        project = Project(self, SOURCES)
        project.bake()
        self.assertEqual(project.bake(), 0)
        for source, old, new, changed in [("pictures/room/dot.svg", 'r="4"', 'r="3"', {"dot.png", "dot.shapes"}),
                                          ("sounds/voices.toml", "Hello", "Good morning", {"hi.mp3"}),
                                          ("sounds/things.py", "440", "660", {"beep.mp3"}),
                                          ("translations/Words.txt", "nein", "nee", {"Words.plist"})]:
            with self.subTest(source):
                before = project.files()
                project.write({source: SOURCES[source].replace(old, new)})
                self.assertEqual(project.bake(), 1)
                self.assertEqual({name for name, data in project.files().items() if data != before[name]}, changed)
        (project.root / "assets/pictures/room/dot.svg").unlink()
        project.bake()
        self.assertFalse({"dot.png", "dot.shapes"} & set(project.files()))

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
        names = sorted(name for name in project.files() if name.startswith("field.") and name.endswith(".png"))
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


def filtered(image, axis, positions):
    """The image filtered bilinearly along one axis at these positions, in texels, clamped at the edges."""
    start = np.floor(positions - 0.5).astype(int)
    weight = (positions - 0.5 - start).reshape([-1 if side == axis else 1 for side in (0, 1)])
    last = image.shape[axis] - 1
    return (np.take(image, np.clip(start, 0, last), axis=axis) * (1 - weight) +
            np.take(image, np.clip(start + 1, 0, last), axis=axis) * weight)


def drawn_alphas(alpha, step=8):
    """For each level, the alpha a pixel comes out with when its centre falls at each point of a grid `step`
    times finer than the texels, edges included; each level made from the one before as the game does."""
    height, width = alpha.shape
    points = [np.arange(side * step + 1) / step for side in (height, width)]
    image = alpha.astype(float)
    for level in range(shapes.LEVELS):
        if level > 0:
            for axis in (0, 1):
                side = image.shape[axis]
                image = filtered(image, axis, (np.arange(-(-side // 2)) + 0.5) * side / -(-side // 2))
        sampled = filtered(image, 0, points[0] * image.shape[0] / height)
        yield filtered(sampled, 1, points[1] * image.shape[1] / width), points


def covered(rects, points):
    """Which points of the grid lie in one of the rectangles, edges included."""
    ys, xs = points
    inside = np.zeros((len(ys), len(xs)), bool)
    for x, y, width, height in rects:
        inside |= ((ys >= y) & (ys <= y + height))[:, None] & ((xs >= x) & (xs <= x + width))[None, :]
    return inside


def fixtures():
    """Odd sides, so that the halved levels reach further; opaque pictures with holes, clear ones with dots, and a
    soft-edged blob with a block at the edge."""
    random = np.random.default_rng(7)
    for fill, dot in ((255, 128), (0, 128), (255, 0)):
        alpha = np.full((23, 37), fill, np.uint8)
        alpha[random.integers(23, size=8), random.integers(37, size=8)] = dot
        yield alpha
    y, x = np.mgrid[0:23, 0:37]
    blob = np.clip((1.1 - np.hypot((x - 18) / 15, (y - 11) / 9)) * 600, 0, 255).astype(np.uint8)
    blob[3:8, 30:] = 255
    yield blob


class ShapesTest(unittest.TestCase):
    def test_a_square_is_opaque_inside_blended_round_its_soft_edge_and_clear_in_the_corners(self):
        alpha = np.zeros((24, 32), np.uint8)
        alpha[5:19, 7:25] = 128
        alpha[6:18, 8:24] = 255
        levels = shapes.shapes(alpha)
        self.assertEqual(len(levels), shapes.LEVELS)
        # Opaque where all within a texel is opaque, drawn where anything within a texel is not clear; at level 1
        # each texel stands for two.
        for level, opaque, drawn in [(0, (9, 7, 14, 10), (6, 4, 20, 16)), (1, (9, 7, 13, 9), (4, 2, 23, 19))]:
            with self.subTest(level=level):
                x, y, width, height = drawn
                left, top, inner, tall = opaque
                right, bottom = left + inner, top + tall
                self.assertEqual(levels[level], ([opaque], [
                    (x, y, width, top - y), (x, top, left - x, tall), (right, top, x + width - right, tall),
                    (x, bottom, width, y + height - bottom)]))

    def test_shapes_hold_wherever_a_pixel_centre_falls_at_every_level(self):
        finest = {"_WASTE_PER_BAND": 0, "_NARROWEST_OPAQUE": 1, "_NARROWEST_GAP": 0}
        for settings in ({"_WASTE_PER_BAND": shapes._WASTE_PER_BAND}, finest):
            for number, alpha in enumerate(fixtures()):
                with self.subTest(fixture=number, finest=settings == finest), \
                        unittest.mock.patch.multiple(shapes, **settings):
                    height, width = alpha.shape
                    for level, ((opaque, blended), (alphas, points)) in enumerate(zip(shapes.shapes(alpha),
                                                                                     drawn_alphas(alpha))):
                        self.assertTrue(np.all(alphas[covered(opaque, points)] >= 255 - 1e-9), level)
                        self.assertTrue(np.all(alphas[~covered(opaque + blended, points)] <= 1e-9), level)
                        rects = opaque + blended
                        for index, (x, y, w, h) in enumerate(rects):
                            self.assertTrue(0 <= x < x + w <= width and 0 <= y < y + h <= height)
                            for other in rects[index + 1:]:
                                self.assertFalse(x < other[0] + other[2] and other[0] < x + w and
                                                 y < other[1] + other[3] and other[1] < y + h, (level, other))

    def test_at_level_0_each_opaque_rectangle_a_texel_larger_would_take_in_what_is_not_opaque(self):
        for number, alpha in enumerate(fixtures()):
            alphas, points = next(drawn_alphas(alpha))
            for x, y, width, height in shapes.shapes(alpha)[0][0]:
                if (width, height) != (alpha.shape[1], alpha.shape[0]):
                    larger = covered([(x - 1, y - 1, width + 2, height + 2)], points)
                    self.assertTrue(np.any(alphas[larger] < 255), (number, x, y, width, height))
