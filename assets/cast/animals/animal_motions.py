"""What the animals do. Distances are in the units of their drawings."""

from baker.rig import EASE_IN, EASE_OUT, LINEAR, Motion


def swing(length, times, *amount, rest=0):
    """Keys that go to either side of rest, `times` over, and loop without a pause."""
    still = [rest] * len(amount)
    peaks = [(length * (2 * n + 1) / (4 * times), *(rest + a * (-1) ** n for a in amount))
             for n in range(2 * times)]
    return [(0, *still, EASE_OUT), *peaks[:-1], (*peaks[-1], EASE_IN), (length, *still)]


def hold(length, *amount, rest=0):
    """Keys that go out to `amount`, stay, and come back."""
    still = [rest] * len(amount)
    return [(0, *still), (length * 0.28, *amount), (length * 0.7, *amount), (length, *still)]


def beats(start, end, times, *amount, rest=0):
    """Keys that go out to `amount` and straight back, `times` over."""
    still = [rest] * len(amount)
    return [(start + (end - start) * n / (2 * times), *(amount if n % 2 else still)) for n in range(2 * times + 1)]


def blink(motion, at):
    return close_eyes(motion, at, at + 0.13, "eyes-shut")


def close_eyes(motion, start, end, picture="eyes-happy"):
    return motion.show("eyes", (start, picture), (end, "eyes")).show("pupils", (start, None), (end, "pupils"))


def open_mouth(motion, start, end):
    return motion.show("mouth", (start, "mouth-open"), (end, "mouth"))


def replace(motion, kind, bone, keys):
    """Gives a bone other keys than those of the motion this one was built on."""
    motion.timelines.pop((kind, bone), None)
    return getattr(motion, kind)(bone, *keys)


def flap_ears(motion, times, angle):
    replace(motion, "rotate", "ear-left", swing(motion.duration, times, angle))
    return replace(motion, "rotate", "ear-right", swing(motion.duration, times, -angle))


# Any land animal

def breathe(length=1.2):
    """What goes on under every act, so that no part stands frozen."""
    times = max(1, round(length / 1.2))
    motion = Motion(length).scale("body", *beats(0, length, times, 0.99, 1.025, rest=1))
    motion.rotate("tail", *swing(length, times, 8)).rotate("charm", *swing(length, times, 7))
    motion.rotate("arm-left", *beats(0, length, times, -5)).rotate("arm-right", *beats(0, length, times, 5))
    motion.rotate("wing", *beats(0, length, times, 6))
    motion.rotate("trunk-middle", *swing(length, times, -4)).rotate("trunk-tip", *beats(0, length, times, -16))
    return flap_ears(motion, times, 4)


def idle(length=1.2):
    return breathe(length).rotate("head", *swing(length, 1, 2)).rotate("neck", *swing(length, 1, -1))


def idle_blink(length=1.2):
    return blink(idle(length), length * 0.45)


def look(across, down=0, length=1.3):
    """`across` is -1 for left and 1 for right. The face slides over the head, which reads as a turn."""
    motion = breathe(length).rotate("head", *hold(length, -8 * across))
    motion.translate("head", *hold(length, 5 * across, -12 * down))
    motion.translate("face", *hold(length, 8 * across, -7 * down))
    return motion.translate("pupils", *hold(length, 4.5 * across, -4.5 * down))


def hop(motion, start, length, height):
    """Crouches, springs, and squashes on landing."""
    def at(share):
        return start + length * share

    motion.translate("base", (at(0.22), 0, 0, EASE_OUT), (at(0.52), 0, height, EASE_IN), (at(0.8), 0, 0))
    return motion.scale("base", (start, 1, 1), (at(0.18), 1.07, 0.9), (at(0.34), 0.96, 1.06), (at(0.78), 1, 1),
                        (at(0.87), 1.06, 0.92), (at(1), 1, 1))


def raise_arms(motion, angle):
    replace(motion, "rotate", "arm-left", hold(motion.duration, -angle))
    return replace(motion, "rotate", "arm-right", hold(motion.duration, angle))


def happy(length=1.3):
    motion = hop(hop(breathe(length), 0, length / 2, 20), length / 2, length / 2, 20)
    replace(motion, "rotate", "tail", swing(length, 4, 18))
    return open_mouth(raise_arms(flap_ears(motion, 2, 14), 32), 0.1, length - 0.1)


def beam(length=1.3):
    return close_eyes(happy(length), 0.15, length - 0.15)


def happy_look(across, down=0):
    return open_mouth(raise_arms(flap_ears(look(across, down), 2, 10), 18), 0.2, 1.1)


def wag(length=1.5):
    return replace(look(1, length=length), "rotate", "tail", beats(0, length, 4, 55))


def step(motion, times, angle, lift):
    """Opposite corners move together, and each foot is lifted once in a stride."""
    for leg, phase in (("leg-front", 0), ("leg-back-far", 0), ("leg-front-far", 1), ("leg-back", 1)):
        motion.rotate(leg, *swing(motion.duration, times, -angle if phase else angle))
        half = motion.duration / (2 * times)
        for n in range(phase, 2 * times, 2):
            motion.translate(leg, *beats(n * half, (n + 1) * half, 1, 0, lift))
    return motion


def trot(length=1.6):
    """All four legs dance on the spot."""
    motion = step(breathe(length), 3, 16, 14).rotate("body", *swing(length, 3, 2.5))
    motion.rotate("head", *swing(length, 3, -5))
    return open_mouth(flap_ears(motion, 3, 12), 0.2, length - 0.2)


# The cow and the pig

def call(length, times):
    """Lifts the head and moos or oinks."""
    motion = breathe(length).rotate("head", *beats(0, length, times, -10))
    motion.translate("head", *beats(0, length, times, -6, 10)).translate("face", *beats(0, length, times, 0, 5))
    motion.scale("mouth", *beats(0, length, times, 0.9, 1.2, rest=1))
    motion.scale("snout", *beats(0, length, times, 1.15, 1.1, rest=1))
    for n in range(times):
        open_mouth(motion, length * (n + 0.15) / times, length * (n + 0.85) / times)
    return close_eyes(flap_ears(motion, times, 12), 0.25, length - 0.25)


def wiggle_ears():
    return flap_ears(idle(1.3), 4, 22).translate("pupils", *hold(1.3, 0, 4))


def sniff():
    motion = look(0, 0.6, 1.4).scale("snout", *beats(0.2, 1.2, 4, 1.25, 0.88, rest=1))
    return motion.translate("snout", *beats(0.2, 1.2, 4, 0, 5))


# The elephant

def eat_leaves():
    """Reaches down, picks a twig, curls it up to the mouth and chews."""
    motion = flap_ears(Motion(3.2), 3, 7).rotate("tail", *swing(3.2, 3, 12))
    motion.rotate("head", (0.6, 12), (0.85, 12), (1.5, -3), (2.0, -3), (3.2, 0))
    motion.translate("head", (0.6, -8, -6), (0.85, -8, -6), (1.5, 0, 0), *beats(2.0, 3.2, 3, 0, -4))
    motion.rotate("body", (0.6, 4), (0.85, 4), (1.5, 0))
    motion.rotate("trunk", (0.6, 4), (0.85, 4), (1.6, -6), (2.0, -6), (2.7, 0))
    motion.rotate("trunk-middle", (0.6, 14), (0.85, 14), (1.6, 70), (2.0, 70), (2.7, 0))
    motion.rotate("trunk-tip", (0.6, 50), (0.85, 56), (1.6, 110), (2.0, 110), (2.7, 0))
    motion.show("twig", (0.55, "twig"), (2.0, None))
    motion.scale("twig", (0, 0.1, 0.1), (0.55, 0.1, 0.1), (0.8, 1, 1), (1.6, 1, 1), (2.0, 0.2, 0.2))
    for start, end in ((1.2, 2.0), (2.2, 2.4), (2.6, 2.8)):
        open_mouth(motion, start, end)
    return close_eyes(motion, 2.0, 3.0)


# The giraffes, which face right

def crane(across):
    return look(across, length=1.5).rotate("neck", *hold(1.5, -9 * across))


def stoop():
    motion = breathe(1.8).rotate("neck", *hold(1.8, -42)).rotate("head", *hold(1.8, 16))
    return motion.translate("face", *hold(1.8, 2, -4)).translate("pupils", *hold(1.8, 2, -4))


def look_around():
    def tour(left, right):
        still = [0] * len(left)
        return [(0, *still), (0.5, *left), (0.9, *left), (1.6, *right), (2.0, *right), (2.5, *still)]

    motion = breathe(2.5).rotate("neck", *tour([12], [-15])).rotate("head", *tour([10], [4]))
    motion.translate("face", *tour([-8, 0], [5, 0])).translate("pupils", *tour([-4, 1], [4, 0]))
    return blink(flap_ears(motion, 3, 12), 1.15)


def paw_the_ground():
    motion = look(1, 0.6, 1.6).rotate("leg-front", *beats(0, 1.0, 2, 42))
    return motion.rotate("leg-back", *beats(0.9, 1.6, 1, -38))


def funny_walk(across):
    """High steps forwards (1) or backwards (-1), and home again."""
    motion = step(breathe(2.4), 4, 26 * across, 12).translate("base", *beats(0, 2.4, 1, 55 * across, 0))
    motion.rotate("neck", *swing(2.4, 4, 7)).rotate("head", *swing(2.4, 4, -10))
    return open_mouth(flap_ears(motion, 4, 16), 0.2, 2.2)


# The monkey and the bunny

def jump():
    motion = raise_arms(hop(breathe(1.3), 0, 1.3, 90), 48)
    for leg, angle in (("leg-left", -35), ("leg-right", 35)):
        motion.rotate(leg, *beats(0.3, 1.04, 1, angle))
    replace(motion, "rotate", "tail", [(0.25, 10), (0.55, -24), (1.0, 16), (1.3, 0)])
    return close_eyes(open_mouth(motion, 0.25, 1.15), 0.45, 0.95)


def dance():
    motion = Motion(2.4).rotate("body", *swing(2.4, 3, 10)).rotate("head", *swing(2.4, 3, -7))
    motion.translate("base", *beats(0, 2.4, 6, 0, 12)).rotate("tail", *swing(2.4, 6, 14))
    for n in range(6):
        side, way = (("right", 1), ("left", -1))[n % 2]
        motion.rotate(f"arm-{side}", *beats(n * 0.4, n * 0.4 + 0.4, 1, 42 * way))
        motion.rotate(f"leg-{side}", *beats(n * 0.4, n * 0.4 + 0.4, 1, 30 * way))
    motion.rotate("ear-left", *swing(2.4, 3, 16)).rotate("ear-right", *swing(2.4, 3, 16))
    return close_eyes(open_mouth(motion, 0.1, 2.3), 0.8, 1.6)


# The duckling

def waddle():
    motion = Motion(0.6).rotate("body", *swing(0.6, 1, 5)).translate("body", *beats(0, 0.6, 2, 0, 4))
    motion.rotate("head", *swing(0.6, 1, -6)).rotate("tail", *swing(0.6, 2, 9)).rotate("wing", *beats(0, 0.6, 2, 14))
    # A foot is off the ground while it swings forwards.
    motion.rotate("leg-front", (0, 28), (0.3, -28), (0.6, 28)).translate("leg-front", *beats(0, 0.3, 1, 0, 9))
    motion.rotate("leg-front-far", (0, -28), (0.3, 28), (0.6, -28))
    return motion.translate("leg-front-far", *beats(0.3, 0.6, 1, 0, 9))


def catch_crumb():
    """The crumb arrives after half a second, a little below the bill."""
    motion = Motion(1.8).rotate("head", (0.25, -16), (0.5, 10), (0.8, -10), (1.5, -6), (1.8, 0))
    motion.translate("head", (0.25, 6, 2), (0.5, 2, -12), (0.8, 0, 2), (1.8, 0, 0))
    motion.rotate("jaw", (0.2, 26), (0.45, 26), *beats(0.55, 1.6, 4, 16))
    motion.scale("body", (0.25, 0.98, 1.04), (0.5, 1.05, 0.93), (0.8, 1, 1))
    motion.rotate("wing", *beats(0.6, 1.8, 4, 40)).rotate("tail", *swing(1.8, 5, 12))
    return close_eyes(motion, 0.6, 1.6)


# The fish

def swim(length, strokes, effort=1.0):
    """The tail beats towards and away from us, so it is seen to shorten."""
    motion = Motion(length).scale("tail", *beats(0, length, 2 * strokes, 1 - 0.3 * effort, 1.05, rest=1))
    motion.rotate("tail", *swing(length, strokes, 10 * effort)).rotate("body", *swing(length, strokes, -2.5 * effort))
    return motion.rotate("fin", *swing(length, strokes + 1, 20)).rotate("crest", *swing(length, strokes, 5))


def gulp():
    motion = swim(1.2, 3).rotate("base", *hold(1.2, -20)).translate("base", *hold(1.2, -14, 10))
    motion.scale("body", *beats(0.15, 1.05, 3, 1.06, 0.95, rest=1))
    for n in range(3):
        open_mouth(motion, 0.15 + n * 0.3, 0.33 + n * 0.3)
    return motion


def wriggle():
    motion = swim(1.1, 3, 1.3).translate("base", *beats(0, 1.1, 2, 0, 12))
    return close_eyes(motion.scale("body", *swing(1.1, 2, -0.04, 0.05, rest=1)), 0.05, 1.0)


# The sun

def shine():
    """The rays repeat every 60 degrees, so that turn loops."""
    motion = Motion(4.8).rotate("rays", (0, 0, LINEAR), (4.8, -60))
    motion.scale("rays", *swing(4.8, 2, 0.03, 0.03, rest=1)).scale("glow", *swing(4.8, 2, -0.04, -0.04, rest=1))
    motion.rotate("head", *swing(4.8, 1, 6)).translate("pupils", *swing(4.8, 1, -2, 0))
    return close_eyes(blink(motion, 1.2), 3.2, 4.0)
