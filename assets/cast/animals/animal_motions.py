"""What the animals do. Distances are in the units of their drawings."""

from baker.rig import EASE_IN, EASE_OUT, LINEAR, Motion


def swing(length, times, *amount, rest=0):
    """Keys that go to either side of rest, `times` over, and loop without a pause."""
    still = [rest] * len(amount)
    peaks = [(length * (2 * n + 1) / (4 * times), *(rest + a * (-1) ** n for a in amount))
             for n in range(2 * times)]
    return [(0, *still, EASE_OUT), *peaks[:-1], (*peaks[-1], EASE_IN), (length, *still)]


def blink(motion, at):
    return close_eyes(motion, at, at + 0.13, "eyes-shut")


def close_eyes(motion, start, end, picture="eyes-happy"):
    return motion.show("eyes", (start, picture), (end, "eyes")).show("pupils", (start, None), (end, "pupils"))


def shine():
    """The rays repeat every 60 degrees, so that turn loops."""
    motion = Motion(4.8).rotate("rays", (0, 0, LINEAR), (4.8, -60))
    motion.scale("rays", *swing(4.8, 2, 0.03, 0.03, rest=1)).scale("glow", *swing(4.8, 2, -0.04, -0.04, rest=1))
    motion.rotate("head", *swing(4.8, 1, 6)).translate("pupils", *swing(4.8, 1, -2, 0))
    return close_eyes(blink(motion, 1.2), 3.2, 4.0)
