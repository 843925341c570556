"""A cat under construction: a rig to which pieces of the drawings are fitted."""

import contextlib
import math
from dataclasses import dataclass
from pathlib import Path

from baker.rig import Rig

FOLDER = Path(__file__).parent
SHEETS = ("head.svg", "pupil.svg", "grown.svg")
MIRROR = "scale(-1 1)"


@dataclass
class Arm:
    """Angles are degrees from hanging straight down; `outward` (1 or -1) is the way they grow on screen."""
    shoulder: tuple
    outward: int
    lift: float
    bend: float
    lengths: tuple  # shoulder to elbow, and elbow to the middle of the paw

    def elbow(self):
        angle = math.radians(self.outward * self.lift)
        return (self.shoulder[0] + self.lengths[0] * math.sin(angle),
                self.shoulder[1] + self.lengths[0] * math.cos(angle))

    def reaching(self, x, y, elbow_out=False):
        """The lift and bend that put the paw at this point of the drawing, with the elbow low or to the left,
        or else away from the body."""
        upper, fore = self.lengths
        dx, dy = x - self.shoulder[0], y - self.shoulder[1]
        distance = min(math.hypot(dx, dy), upper + fore - 0.01)
        bend = math.acos((distance ** 2 - upper ** 2 - fore ** 2) / (2 * upper * fore))
        if elbow_out and self.outward < 0:
            bend = -bend
        lift = math.atan2(dx, dy) - math.atan2(fore * math.sin(bend), upper + fore * math.cos(bend))
        return self.outward * math.degrees(lift), self.outward * math.degrees(bend)


class Figure:
    def __init__(self, look, size=1.0, density=1.0):
        """`look` holds the classes of cats.css that colour and dress this cat."""
        self.look = look.split()
        self.arms = {}
        self.seated = False
        self.holding = False  # whether the paws rest up front, on something the scene lays there
        self.calm_mouth = "grin" if "unbrushed" in self.look else "smile"
        self._offset = (0, 0)
        self.rig = Rig(self._drawing(), FOLDER, reach=(-200, -680, 420, 700), density=density * size, size=size)

    def _drawing(self):
        """The sheets as one drawing, inside a group that has this cat's classes."""
        sheets = [(FOLDER / name).read_text() for name in SHEETS]
        pieces = "".join(sheet.split("</style>")[1].removesuffix("</svg>\n") for sheet in sheets)
        return ('<svg xmlns="http://www.w3.org/2000/svg" fill="currentColor" stroke="#5b3a36" stroke-width="5"'
                ' stroke-linejoin="round" stroke-linecap="round"><style>@import url(cats.css);</style>'
                f'<g class="cat {" ".join(self.look)}">{pieces}</g></svg>')

    @contextlib.contextmanager
    def moved(self, dx, dy):
        """Bones and pieces added meanwhile sit this far from where they are drawn."""
        before = self._offset
        self._offset = (before[0] + dx, before[1] + dy)
        yield
        self._offset = before

    def bone(self, name, parent, x, y):
        self.rig.bone(name, parent, x + self._offset[0], y + self._offset[1])

    def part(self, slot, bone, *pieces, at=("",), hidden=False):
        """A slot that shows the first of the pieces, once for each of the transforms in `at`."""
        shift = "translate({} {}) ".format(*self._offset)
        for piece in pieces:
            self.rig.place(picture(slot, piece), piece, *(shift + transform for transform in at))
        self.rig.slot(slot, bone, *[None] * hidden, *(picture(slot, piece) for piece in pieces))

    def arm(self, side, arm):
        self.arms[side] = arm
        self.bone(f"arm_{side}", "chest", *arm.shoulder)
        self.bone(f"forearm_{side}", f"arm_{side}", *arm.elbow())

    def upper_arm(self, side, piece, slot=None):
        arm = self.arms[side]
        self.part(slot or f"arm_{side}", f"arm_{side}", piece, at=[_hung(arm.shoulder, arm.outward * arm.lift)])

    def forearm(self, side, piece):
        arm = self.arms[side]
        self.part(f"forearm_{side}", f"forearm_{side}", piece, at=[_hung(arm.elbow(), arm.outward * (arm.lift + arm.bend))])

    def performing(self, repertoire):
        """The finished rig. `repertoire` maps names, with blanks between spellings, to functions that make an Act."""
        for names, perform in repertoire.items():
            self.rig.animate(perform(self).finished(), *names.split())
            if between := getattr(perform, "between", None):
                self.rig.animate(between(self).finished(), *(f"{name}.between" for name in names.split()))
        self.rig.drop_unseen_pictures()
        return self.rig


def picture(slot, piece):
    return f"{slot}.{piece}"


def _hung(joint, angle):
    return f"translate({joint[0]:.2f} {joint[1]:.2f}) rotate({-angle:.2f})"
