"""Describes a skeleton: bones, slots that show pieces of a drawing, and animations.

Bones are placed in the drawing's own coordinates (y down, the skeleton's origin at 0, 0), so that
a joint can be read off the drawing. Motion is as seen on screen: y up, angles anticlockwise.
"""

import xml.etree.ElementTree as ET
from dataclasses import dataclass

from . import svg
from .jobs import BakeError

LINEAR = None
STEP = "stepped"
EASE = [0.42, 0, 0.58, 1]
EASE_IN = [0.42, 0, 1, 1]
EASE_OUT = [0, 0, 0.58, 1]

_FIELDS = {"rotate": ("angle",), "translate": ("x", "y"), "scale": ("x", "y"),
           "attachment": ("name",), "color": ("color",)}
_REST = {"rotate": (0,), "translate": (0, 0), "scale": (1, 1), "color": ("ffffffff",)}


@dataclass
class Cut:
    """A piece of the drawing, rendered and cropped; its centre and size are in drawing units."""
    image: object
    centre: tuple
    size: tuple


class Motion:
    """One animation. A key is (time, values..., [curve to the next key]); the default is EASE."""

    def __init__(self, duration):
        self.duration = duration
        self.timelines = {}

    def rotate(self, bone, *keys):
        return self._add("rotate", bone, keys)

    def translate(self, bone, *keys):
        return self._add("translate", bone, keys)

    def scale(self, bone, *keys):
        return self._add("scale", bone, keys)

    def show(self, slot, *keys):
        """Keys are (time, picture), with None for an empty slot."""
        return self._add("attachment", slot, keys)

    def colour(self, slot, *keys):
        """Keys are (time, "rrggbbaa")."""
        return self._add("color", slot, keys)

    def _add(self, kind, target, keys):
        timeline = self.timelines.setdefault((kind, target), {})
        timeline.update({round(key[0], 4): tuple(key[1:]) for key in keys})
        return self


class Rig:
    def __init__(self, drawing, folder, reach=(-400, -700, 800, 900), density=1.0, size=1.0):
        """`drawing` is SVG text whose pieces have ids and all lie within `reach` (x, y, w, h).

        A piece is rendered by itself, with what it inherits from the root element only, at
        `density` pixels to the unit. The skeleton is `size` times as large as the drawing.
        """
        self._drawing = svg.parse(drawing, folder)
        self._reach, self._density, self._size = reach, density, size
        self._bones = {"root": (None, 0, 0)}
        self._slots = {}
        self._motions = {}

    def set_origin(self, x, y):
        """The point of the drawing by which the game places the skeleton; (0, 0) unless set."""
        self._bones["root"] = (None, x, y)

    def bone(self, name, parent, x, y):
        if parent not in self._bones:
            raise BakeError(f"bone '{name}' has the unknown parent '{parent}'")
        self._bones[name] = (parent, x, y)

    def slot(self, name, bone, *pictures):
        """Slots draw in the order they are added. The first picture (or None) shows at rest."""
        if bone not in self._bones:
            raise BakeError(f"slot '{name}' is on the unknown bone '{bone}'")
        self._slots[name] = (bone, pictures or (name,))

    def place(self, picture, piece, *transforms):
        """Adds to the drawing a picture that shows a piece once for each of these SVG transforms."""
        group = ET.SubElement(self._drawing, svg.SVG + "g", id=picture)
        for transform in transforms:
            ET.SubElement(group, svg.SVG + "use", href="#" + piece, transform=transform)

    def has(self, kind, target):
        """Whether there is a slot or bone for this kind of key."""
        return target in (self._slots if kind in ("attachment", "color") else self._bones)

    def animate(self, motion, *names):
        for name in names:
            self._motions[name] = motion

    def drop_unseen_pictures(self):
        """Keeps out of the atlas the pictures that show neither at rest nor in any animation."""
        for slot, (bone, (first, *others)) in self._slots.items():
            shown = {key[0] for motion in self._motions.values()
                     for key in motion.timelines.get(("attachment", slot), {}).values()}
            self._slots[slot] = (bone, (first, *(name for name in others if name in shown)))

    def pictures(self):
        return sorted({name for _, names in self._slots.values() for name in names if name})

    def cut(self, picture):
        if all(element.get("id") != picture for element in self._drawing.iter()):
            raise BakeError(f"the drawing has no piece '{picture}'")
        left, top, width, height = self._reach
        pieces = ET.Element(svg.SVG + "defs")
        pieces.extend(self._drawing)
        style = {k: v for k, v in self._drawing.items() if k not in ("width", "height", "viewBox")}
        use = ET.Element(svg.SVG + "use", style, href="#" + picture)
        page = svg.render(svg.frame(f"{left} {top} {width} {height}", round(width * self._density),
                                    round(height * self._density), [pieces, use]))
        box = page.getchannel("A").getbbox()
        if not box or min(box) == 0 or box[2] == page.width or box[3] == page.height:
            raise BakeError(f"the piece '{picture}' is empty or goes beyond the rig's reach")
        box = (box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1)  # a clear rim keeps edges smooth
        x0, y0, x1, y1 = (edge / self._density for edge in box)
        return Cut(page.crop(box), (left + (x0 + x1) / 2, top + (y0 + y1) / 2), (x1 - x0, y1 - y0))

    def document(self, cuts):
        """The contents of the skeleton's JSON file."""
        bones = [{"name": name, **({"parent": parent, **self._offset(parent, x, y)} if parent else {})}
                 for name, (parent, x, y) in self._bones.items()]
        slots = [{"name": name, "bone": bone, **({"attachment": names[0]} if names[0] else {})}
                 for name, (bone, names) in self._slots.items()]
        skin = {slot: {name: {**self._offset(bone, *cuts[name].centre),
                              "width": round(cuts[name].size[0] * self._size, 2),
                              "height": round(cuts[name].size[1] * self._size, 2)} for name in names if name}
                for slot, (bone, names) in self._slots.items()}
        # An animation leaves alone what it has no keys for, so each one keys all that any moves.
        moved = sorted({line for motion in self._motions.values() for line in motion.timelines})
        animations = {name: self._animation(name, motion, moved) for name, motion in self._motions.items()}
        return {"bones": bones, "slots": slots, "skins": {"default": skin}, "animations": animations}

    def _offset(self, bone, x, y):
        _, bone_x, bone_y = self._bones[bone]
        return {"x": round((x - bone_x) * self._size, 2), "y": round((bone_y - y) * self._size, 2)}

    def _animation(self, name, motion, moved):
        animation = {"bones": {}, "slots": {}}
        for number, (kind, target) in enumerate(moved):
            group = "slots" if kind in ("attachment", "color") else "bones"
            if not self.has(kind, target):
                raise BakeError(f"an animation has {kind} keys for the unknown '{target}'")
            rest = self._slots[target][1][:1] if kind == "attachment" else _REST[kind]
            keys = sorted({0: rest, **motion.timelines.get((kind, target), {})}.items())
            if keys[-1][0] > motion.duration + 1e-3:
                raise BakeError(f"'{name}' has a key for '{target}' after its end")
            if kind == "attachment" and any(k[0] and k[0] not in self._slots[target][1] for _, k in keys):
                raise BakeError(f"'{name}' shows a picture that slot '{target}' does not have")
            if kind == "translate":
                keys = [(time, (x * self._size, y * self._size, *curve)) for time, (x, y, *curve) in keys]
            if number == 0 and keys[-1][0] < motion.duration - 1e-3:  # the last key gives the length
                keys.append((round(motion.duration, 4), keys[-1][1]))
            animation[group].setdefault(target, {})[kind] = [
                _key(kind, time, values, time == keys[-1][0]) for time, values in keys]
        return animation


def _key(kind, time, values, is_last):
    fields = _FIELDS[kind]
    key = {"time": time}
    key.update((field, round(value, 3) if isinstance(value, float) else value)
               for field, value in zip(fields, values[:len(fields)], strict=True))
    curve = values[len(fields)] if len(values) > len(fields) else EASE
    if curve and not is_last and kind != "attachment":
        key["curve"] = curve
    return key
