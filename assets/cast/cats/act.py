"""The vocabulary that motions are written in: hop, look, blink, talk and so on."""

import itertools

from baker.rig import EASE_IN, EASE_OUT, Motion
from figure import picture

_SYLLABLES = (("ajar", .08), ("open", .14), ("ajar", .08), ("round", .13), ("smile", .07), ("open", .16), ("ajar", .1),
              ("smile", .08), ("round", .1), ("open", .12), ("ajar", .12), ("smile", .1))
_AT_REST = {"rotate": (0,), "translate": (0, 0), "scale": (1, 1)}


class Act(Motion):
    """A motion of one cat. A bone with no key at the end returns to how it began, so acts join and loop."""

    def __init__(self, cat, duration):
        super().__init__(duration)
        self.cat = cat

    def finished(self):
        """Closes the timelines, and drops those of parts that this view lacks."""
        self.timelines = {(kind, target): keys for (kind, target), keys in self.timelines.items()
                          if self.cat.rig.has(kind, target)}
        for (kind, _), keys in self.timelines.items():
            if kind in _AT_REST:
                keys.setdefault(round(self.duration, 4), keys.get(0, _AT_REST[kind]))
        return self

    def beats(self, count, lag=0):
        """(time, 1 or -1) at each extreme of `count` swings there and back; `lag` is under a quarter swing."""
        return [((half / 2 + .25 + lag) * self.duration / count, (-1) ** half) for half in range(2 * count)]

    def sway(self, bone, degrees, count=1, lag=0):
        keys = [(time, way * degrees) for time, way in self.beats(count, lag)]
        return self.rotate(bone, (0, 0, EASE_OUT), *keys[:-1], (*keys[-1], EASE_IN))

    def wag(self, degrees=5, count=1):
        return self.sway("tail", degrees, count).sway("tail_tip", degrees * 1.6, count, lag=.1)

    def breathe(self):
        middle = self.duration / 2
        return self.translate("chest", (middle, 0, -2)).translate("head", (middle * 1.15, 0, -2))

    def hop(self, start, end, height):
        """Crouches, leaves the ground and lands with a squash, all between `start` and `end`."""
        def at(share):
            return start + share * (end - start)

        spring = .35 if self.cat.seated else 1
        squash = min(.1, .03 + height / 1000) * spring
        self.translate("figure", (at(.2), 0, 0, EASE_OUT), (at(.5), 0, height * spring, EASE_IN), (at(.8), 0, 0))
        self.scale("figure", (start, 1, 1), (at(.16), 1 + squash, 1 - squash), (at(.3), 1 - squash / 2, 1 + squash / 2),
                   (at(.76), 1, 1), (at(.86), 1 + squash, 1 - squash), (end, 1, 1))
        return self.ears((start, 0), (at(.38), 9), (at(.7), -5), (at(.9), 6), (end, 0))

    def ears(self, *keys):
        """Keys are (time, degrees of droop)."""
        return self.rotate("ear_L", *keys).rotate("ear_R", *((time, -droop) for time, droop in keys))

    def arm(self, side, *keys):
        """Keys are (time, lift, bend) as in `Arm`, or (time,) for the arm at rest."""
        arm = self.cat.arms[side]
        for time, *angles in keys:
            lift, bend = angles or (arm.lift, arm.bend)
            self.rotate(f"arm_{side}", (time, arm.outward * (lift - arm.lift)))
            self.rotate(f"forearm_{side}", (time, arm.outward * (bend - arm.bend)))
        return self

    def arms(self, *keys):
        return self.arm("L", *keys).arm("R", *keys)

    def paw(self, side, *keys, elbow_out=False):
        """Keys are (time, x, y), a point of the drawing, or (time,) for the arm at rest."""
        arm = self.cat.arms[side]
        return self.arm(side, *((time, *arm.reaching(*point, elbow_out)) if point else (time,) for time, *point in keys))

    def look(self, *keys):
        """Keys are (time, x, y), each from -1 to 1: the eyes lead, and the face and head follow."""
        for time, x, y in keys:
            self.translate("irises", (time, 5 * x, 5.5 * y))
            self.translate("face", (time, 12 * x, (9 if y > 0 else 5) * y))
            self.translate("head", (time, 5 * x, (2 if y > 0 else 7) * y))
            self.rotate("head", (time, x * (7 * y if y else -3)))
            for ear in ("ear_L", "ear_R"):
                self.translate(ear, (time, -4 * x, -4 * abs(y)))
        return self

    def eyes(self, *keys):
        """Keys are (time, "open", "shut", "happy" or "sad")."""
        for time, state in keys:
            seeing = state in ("open", "sad")
            self.show("eyes", (time, picture("eyes", f"eye-{state}")))
            self.show("brows", (time, picture("brows", "brow-sad" if state == "sad" else "brow")))
            self.show("whites", (time, picture("whites", "eye-white") if seeing else None))
            self.show("irises", (time, picture("irises", "iris") if seeing else None))
        return self

    def blink(self, time, then="open"):
        self.scale("eyes", (time, 1, 1), (time + .05, 1, .6), (time + .13, 1, .6), (time + .2, 1, 1))
        self.eyes((time + .05, "shut"), (time + .13, then))
        del self.timelines["attachment", "brows"][round(time + .05, 4)]  # the brows keep their mood
        return self

    def mouth(self, *keys):
        """Keys are (time, shape), with None for the cat's calm mouth."""
        return self.show("mouth", *((time, picture("mouth", f"mouth-{shape or self.cat.calm_mouth}")) for time, shape in keys))

    def beam(self, start, end, mouth="open"):
        """A laughing face."""
        self.translate("brows", (start, 0, 0), (start + .1, 0, 4), (end - .1, 0, 4), (end, 0, 0))
        return self.eyes((start, "happy"), (end, "open")).mouth((start, mouth), (end, None))

    def talk(self, start, end):
        time = start
        for shape, length in itertools.cycle(_SYLLABLES):
            if time > end - .04:
                return self.mouth((end, None))
            self.mouth((time, shape))
            time += length
