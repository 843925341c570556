"""Turns an animal's drawing into a rig.

The drawing's viewBox holds the whole animal, and its pieces draw in the order they stand in:
  data-joint="parent x y"  the piece has a bone of its own name, which turns about that point
  data-bone="name"         the piece rides on another's bone
  data-slot="name"         the piece (kept in <defs>) can take the place of another
  data-hidden="yes"        the piece is seen only when an animation shows it
The bone "base" carries the whole animal.
"""

import xml.etree.ElementTree as ET
from pathlib import Path

from baker.rig import Motion, Rig

FOLDER = Path(__file__).parent
_WINDOW_STRETCH = 1.125  # the window is this much wider than the design screen


class Creature(Rig):
    def __init__(self, drawing, size=1.0, shown_at=1.0, ground=0, across=0):
        """All animals are drawn about equally large, so that they can share outlines and faces.

        `size` enlarges this one to what the scenes expect; `shown_at` is their largest scale for it.
        `ground` is the height of its feet, which must meet the shadow that the scenes lay under it, and
        `across` moves it along that shadow.
        """
        text = (FOLDER / f"{drawing}.svg").read_text()
        root = ET.fromstring(text)
        super().__init__(text, FOLDER, tuple(map(int, root.get("viewBox").split())),
                         density=size * shown_at * _WINDOW_STRETCH, size=size)
        self._ground = ground
        self._across = across
        pieces = [piece for piece in root.iter() if piece.get("data-joint") or piece.get("data-bone")]
        self._joints = {piece.get("id"): piece.get("data-joint").split()
                        for piece in pieces if piece.get("data-joint")}
        self.bone("base", "root", 0, 0)
        for name in self._joints:
            self._add_bone(name)
        for piece in pieces:
            name = piece.get("id")
            others = [other.get("id") for other in root.iter() if other.get("data-slot") == name]
            at_rest = [None] if piece.get("data-hidden") else []
            self.slot(name, piece.get("data-bone", name), *at_rest, name, *others)

    def _add_bone(self, name):
        if name not in self._bones:
            parent, x, y = self._joints[name]
            self._add_bone(parent)
            self.bone(name, parent, float(x), float(y))

    def perform(self, motions):
        """Adds animations by name. Motions are shared, so keys for parts this animal lacks are dropped."""
        for name, motion in motions.items():
            own = Motion(motion.duration)
            own.timelines = {line: keys for line, keys in motion.timelines.items() if self.has(*line)}
            self.animate(own, name)
        return self

    def document(self, cuts):
        document = super().document(cuts)
        document["bones"][0]["x"] = self._across
        document["bones"][0]["y"] = self._ground
        return document
