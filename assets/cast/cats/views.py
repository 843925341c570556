"""The rigs: how the pieces go together in each view. Coordinates are those of the drawings.

Every view calls its bones the same, so that one motion serves them all.
"""

from figure import MIRROR, Arm

SIDES = {"L": "", "R": MIRROR}  # as seen on screen
PAIR = tuple(SIDES.values())
PUPIL_ARM, GROWN_ARM = (42, 35), (56, 52)
EYES = ("eye-open", "eye-shut", "eye-happy", "eye-sad")
MOUTHS = ("smile", "open", "ajar", "round", "grin", "sad", "full")

# The bath undresses a pupil by these slot names.
SHIRT, HIPS, SLEEVE, SHOE = "cloth_5/5_cloth_body", "cloth_5/5_cloth_pent", "cloth_5/5_cloth_{}", "Shoes_8/1_shoes_{}"


def _trunk(cat, waist=-100, parent="root"):
    cat.bone("figure", parent, 0, 0)
    cat.bone("Hip", "figure", 0, waist)
    cat.bone("chest", "Hip", 0, waist - 14)


def _tail(cat, way=1):
    """`way` is 1 for a tail to the right and -1 for one to the left."""
    cat.bone("tail", "Hip", 24 * way, -100)
    cat.bone("tail_tip", "tail", 96 * way, -100)
    cat.part("tail", "tail", "tail", at=[f"scale({way} 1)"])
    cat.part("tail_tip", "tail_tip", "tail-tip", at=[f"scale({way} 1)"])


def _skull(cat, head, ear, ears_in=0):
    cat.bone("head", "chest", 0, -226)
    for (side, flip), way in zip(SIDES.items(), (-1, 1)):
        cat.bone(f"ear_{side}", "head", way * (62 - ears_in), -352)
        cat.part(f"ear_{side}", f"ear_{side}", ear, at=[f"{flip} translate({ears_in})"])
    cat.part("head", "head", head)


def _features(cat, eyes, irises, snout):
    """`eyes` and `irises` place the left eye's pieces twice; `snout` places the mouth and nose."""
    cat.bone("eyes", "face", 0, -300)
    cat.bone("irises", "eyes", 0, -300)
    cat.bone("brows", "face", 0, -346)
    cat.bone("mouth", "face", 0, -266)
    cat.part("brows", "brows", "brow", "brow-sad", at=eyes)
    cat.part("whites", "eyes", "eye-white", at=eyes)
    cat.part("irises", "irises", "iris", at=irises)
    cat.part("eyes", "eyes", *EYES, at=eyes)
    mouths = sorted(MOUTHS, key=lambda mouth: mouth != cat.calm_mouth)
    cat.part("mouth", "mouth", *(f"mouth-{mouth}" for mouth in mouths), at=[snout])
    if "driver" in cat.look:
        cat.part("moustache", "face", "moustache", at=[snout])
    cat.part("nose", "face", "nose", at=[snout])
    if "teacher" in cat.look:
        cat.part("spectacles", "face", "lens", at=eyes)


def _head_front(cat, turn=0):
    """`turn` slides the face to the right, for a cat that sits or stands a little sideways."""
    _skull(cat, "head", "ear")
    cat.bone("EYE_t_1", "head", 0, -250)  # shampoo foam sits 140 above this bone
    with cat.moved(turn, -turn / 4):
        cat.bone("face", "head", 0, -280)
        cat.part("muzzle", "face", "muzzle")
        for side, flip in SIDES.items():
            cat.part(f"cheek_{side}", "face", "cheek", at=[flip])
        _features(cat, PAIR, (f"translate({1 + turn / 5})", f"translate({89 + turn / 5})"), "")


def _head_side(cat):
    far_eye = "translate(44) scale(.74 .88) translate(0 -48)"
    _skull(cat, "head-side", "ear", ears_in=6 if "driver" in cat.look else 18)
    cat.bone("face", "head", 0, -280)
    cat.part("cheek", "face", "cheek", at=["translate(48 2)"])
    cat.part("whiskers", "head", "whiskers", at=["translate(44 4) scale(-.75 1)"])
    _features(cat, ("translate(52 -4)", f"{far_eye} {MIRROR}"), ("translate(56 -4)", f"{far_eye} translate(93)"),
              "translate(72 -27) scale(.9)")


def _legs_front(cat, spread=0):
    for (side, flip), way in zip(SIDES.items(), (-1, 1)):
        cat.bone(f"leg_{side}", "figure", way * 29, -92)
        stance = [f"{flip} rotate({spread} -29 -92) translate(0 {spread / 3})"]
        cat.part(f"leg_{side}", f"leg_{side}", "leg", at=stance)
        cat.part(SHOE.format(side), f"leg_{side}", "shoe", at=[f"{flip} translate({-spread})"])


def _legs_side(cat, piece, pivot):
    for side, x in (("R", 6), ("L", -1)):
        cat.bone(f"leg_{side}", "figure", x, pivot)
        cat.part(f"leg_{side}", f"leg_{side}", piece, at=[f"translate({x})"])
        cat.bone(f"foot_{side}", f"leg_{side}", x, -30)
        cat.part(f"foot_{side}", f"foot_{side}", "shoe-side", at=[f"translate({x})"])


def _short_arm(cat, side, arm):
    cat.arm(side, arm)
    cat.upper_arm(side, "arm")
    cat.upper_arm(side, "sleeve", SLEEVE.format(side))
    cat.forearm(side, "forearm")


def _short_arms(cat, lift=22, bend=-14):
    _short_arm(cat, "L", Arm((-45, -192), -1, lift, bend, PUPIL_ARM))
    _short_arm(cat, "R", Arm((45, -192), 1, lift, bend, PUPIL_ARM))


def _holding_arms(cat, paw):
    """Arms at rest with the paws up at `paw` and its mirror image, elbows out, as if holding a bar there."""
    cat.holding = True
    for side, way in (("L", -1), ("R", 1)):
        arm = Arm((45 * way, -192), way, 0, 0, PUPIL_ARM)
        arm.lift, arm.bend = arm.reaching(paw[0] * way, paw[1], elbow_out=True)
        _short_arm(cat, side, arm)


def _long_arm(cat, side, arm):
    cat.arm(side, arm)
    cat.upper_arm(side, "long-arm")
    cat.forearm(side, "long-forearm")


def pupil_front(cat, bathes=False, holds=None):
    """`holds` is where the right paw rests, for a pupil who holds something up in front of him."""
    _trunk(cat)
    _tail(cat)
    _legs_front(cat)
    if bathes:
        cat.part("body", "chest", "body")
    cat.part(HIPS, "Hip", "hips")
    cat.part(SHIRT, "chest", "shirt")
    if holds:
        _holding_arms(cat, holds)
    else:
        _short_arms(cat)
    _head_front(cat)
    return cat


def pupil_side(cat):
    _trunk(cat)
    _short_arm(cat, "R", Arm((14, -190), 1, 20, 16, PUPIL_ARM))
    with cat.moved(4, -4):
        _tail(cat, -1)
    _legs_side(cat, "leg-side", -110)
    cat.part("hips", "Hip", "hips-side")
    cat.part("shirt", "chest", "shirt-side")
    _short_arm(cat, "L", Arm((-6, -188), 1, -6, 14, PUPIL_ARM))
    _head_side(cat)
    return cat


def pupil_back(cat):
    _trunk(cat)
    _legs_front(cat)
    _short_arms(cat)
    cat.part("hips", "Hip", "hips")
    cat.part("shirt", "chest", "shirt-back")
    with cat.moved(18, 6):
        _tail(cat, -1)
    _skull(cat, "head-back", "ear-back")
    return cat


def pupil_seated(cat, origin=(0, 0)):
    cat.rig.set_origin(*origin)
    cat.seated = True
    with cat.moved(0, -12):
        _trunk(cat)
        _tail(cat, -1)
    for side, x, y in (("R", 78, -118), ("L", 31, -110)):
        cat.bone(f"leg_{side}", "figure", x, y)
        cat.part(f"leg_{side}", f"leg_{side}", "dangling-leg", at=[f"translate({x} {y}) rotate(-12)"])
    cat.part("lap", "figure", "lap")
    with cat.moved(0, -12):
        cat.part("shirt", "chest", "shirt")
        _short_arm(cat, "R", Arm((45, -192), 1, 36, -72, PUPIL_ARM))
        _short_arm(cat, "L", Arm((-45, -192), -1, 8, -70, PUPIL_ARM))
        _head_front(cat, turn=8)
    return cat


def skater(cat, ground=0):
    with cat.moved(0, -ground - 52):
        cat.bone("board", "root", 0, 52)
        cat.part("board", "board", "skateboard")
        with cat.moved(0, -4):
            _trunk(cat, parent="board")
            _tail(cat)
            _legs_front(cat, spread=10)
            cat.part("hips", "Hip", "hips")
            cat.part("shirt", "chest", "shirt")
            _short_arms(cat, lift=52, bend=18)
            _head_front(cat)
    return cat


def grown_front(cat, turn=0, guitar=False):
    _trunk(cat, waist=-200)
    with cat.moved(-22, -66):
        _tail(cat, -1)
    _legs_front(cat)
    cat.part("skirt", "Hip", "long-skirt")
    cat.part("cardigan", "chest", "cardigan")
    for side, way in (("L", -1), ("R", 1)):
        cat.arm(side, Arm((46 * way, -298), way, 18, -26, GROWN_ARM))
        cat.upper_arm(side, "long-arm")
    cat.forearm("R", "long-forearm")
    if guitar:
        for piece in ("guitar", "fretting-paw"):
            cat.part(piece, "chest", piece, at=["translate(-4 -208) rotate(-28) scale(1.1)"], hidden=True)
    cat.forearm("L", "long-forearm")
    with cat.moved(0, -110):
        _head_front(cat, turn)
    return cat


def title_pupil(cat, lift):
    """The title screen puts her origin and her shadow below its edge, so she stands `lift` higher, on a shadow of
    her own."""
    with cat.moved(0, -lift):
        cat.part("shadow", "root", "ground-shadow")
        return pupil_front(cat)


def grown_side(cat):
    _trunk(cat, waist=-200)
    _long_arm(cat, "R", Arm((10, -296), 1, 14, 16, GROWN_ARM))
    with cat.moved(-8, -66):
        _tail(cat, -1)
    _legs_side(cat, "shin", -170)
    cat.part("skirt", "Hip", "long-skirt", at=["translate(2 -6) scale(.86 .94)"])
    cat.part("cardigan", "chest", "cardigan-side")
    _long_arm(cat, "L", Arm((-4, -294), 1, -6, 16, GROWN_ARM))
    with cat.moved(0, -110):
        _head_side(cat)
    return cat


def grown_back(cat):
    _trunk(cat, waist=-200)
    _legs_front(cat)
    for side, way in (("L", -1), ("R", 1)):
        _long_arm(cat, side, Arm((46 * way, -298), way, 18, -14, GROWN_ARM))
    cat.part("skirt", "Hip", "long-skirt")
    cat.part("cardigan", "chest", "cardigan-back")
    with cat.moved(-22, -66):
        _tail(cat)
    with cat.moved(0, -110):
        _skull(cat, "head-back", "ear-back")
    return cat


def _gripping(shoulder, paw):
    arm = Arm(shoulder, 1, 0, 0, GROWN_ARM)
    arm.lift, arm.bend = arm.reaching(*paw)
    return arm


def driver(cat):
    _trunk(cat, waist=-116)
    cat.bone("wheel", "root", 118, -196)
    cat.bone("lever", "root", 70, -10)
    with cat.moved(-6, -26):
        _tail(cat, -1)
    cat.part("seat", "root", "driver-seat")
    cat.part("column", "root", "steering-column")
    _long_arm(cat, "R", _gripping((26, -216), (122, -222)))
    cat.part("wheel", "wheel", "steering-wheel")
    cat.part("legs", "root", "driver-legs")
    cat.part("shirt", "chest", "driver-shirt")
    cat.part("lever", "lever", "gear-lever")
    _long_arm(cat, "L", _gripping((2, -208), (98, -190)))
    with cat.moved(4, -30):
        _head_side(cat)
    return cat
