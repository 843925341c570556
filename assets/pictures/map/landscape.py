"""The map's four ground tiles and the path between its icons. Places are the game's own: y is up."""

import math
import random
import re
from pathlib import Path

WIDTH, HEIGHT = 4096, 3072
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" {}><style>@import url(../../shared/palette.css);</style>'
NATURE = {"tree", "apple-tree", "pine", "bush", "rock", "tuft"}
PETALS = ["#ffffff", "#ff86b0", "#b287f0", "#ffffff", "#ff9a3c"]

# The icons from the last to the first, and the centre of each piece of path between two of them.
STOPS = [(517, 713), (1161, 384), (1871, 708), (2554, 391), (3229, 735), (3398, 1455),
         (2701, 1161), (2640, 1740), (1909, 1394), (1286, 1777), (1906, 2050)]
PIECES = [(852, 542), (1534, 557), (2189, 554), (2896, 533), (3306, 1046),
          (3059, 1299), (2676, 1477), (2298, 1557), (1570, 1567), (1622, 1914)]
# Icons 10, 5 and 1 are drawn a little off their places (see icons.svg).
CLEARINGS = [(x + 30, y - 20) if index in (1, 6, 10) else (x, y) for index, (x, y) in enumerate(STOPS)]

# Piece, x, y, scale (negative for a mirror image) and the room that scattered plants leave it.
LANDMARKS = [
    ("cottage", 1540, 2030, 1, 190), ("washing", 1250, 2020, .9, 120), ("garage", 2266, 2062, 1, 130),
    ("vegetables", 1830, 1700, .95, 150), ("fence", 1830, 1790, .9, 80), ("mushroom", 1600, 1730, 1, 30),
    ("apple-tree", 2075, 2085, .5, 60), ("flowers", 1730, 2010, 1, 30), ("flowers", 1370, 1960, 1, 30), ("bush", 2040, 1870, .6, 60),
    ("school", 2150, 1620, .82, 170), ("bench", 2440, 1230, .9, 70), ("cart", 2010, 1110, .9, 90),
    ("bus-stop", 2490, 2046, .9, 40), ("windmill", 2940, 1400, .92, 130), ("haystack", 3090, 1560, .8, 60),
    ("sheep", 2960, 1040, 1, 60), ("sheep", 3130, 1120, -.85, 60), ("haystack", 3640, 1240, 1, 70),
    ("crag", 2770, 640, .92, 190), ("picnic", 2450, 680, .95, 110),
    ("duck", 2900, 270, 1.1, 0), ("duck", 3000, 220, .65, 0), ("duck", 3070, 236, .65, 0),
    ("lily", 3170, 310, 1, 0), ("lily", 2820, 214, .8, 0), ("reeds", 3262, 340, 1, 0), ("reeds", 2760, 330, .9, 0),
    ("boat", 1700, 240, .9, 0), ("lily", 1480, 250, 1, 0), ("reeds", 1930, 320, 1, 0), ("wave", 1850, 220, 1, 0),
    ("tent", 1400, 670, 1, 150), ("pine", 1200, 690, .6, 60), ("pine", 1590, 730, .48, 50), ("mushroom", 1110, 660, 1, 30),
    ("lighthouse", 170, 640, 1, 130), ("boat", 190, 370, -1, 0), ("parasol", 640, 420, .9, 0),
    ("cottage", 850, 770, .62, 130), ("starfish", 440, 490, 1, 0), ("pebbles", 330, 570, 1, 0),
    ("pebbles", 530, 440, .8, 0), ("pebbles", 770, 300, 1.1, 0), ("pebbles", 40, 610, .8, 0), ("starfish", 850, 210, .8, 0),
    ("wave", 400, 330, 1, 0), ("wave", 70, 480, 1, 0), ("wave", 120, 200, 1.2, 0), ("wave", 560, 170, 1, 0),
    ("fish", 380, 150, 1, 0), ("fish", 300, 100, .7, 0), ("wave", 700, 60, 1, 0),
    ("barn", 480, 1620, 1.1, 190), ("haystack", 730, 1620, 1, 70), ("sheep", 220, 1640, 1, 60), ("sheep", 760, 1900, -.9, 60),
    ("fence", 1330, 1170, 1, 90), ("fence", 1500, 1170, 1, 90), ("sheep", 1360, 1080, 1, 60), ("sheep", 1530, 1040, -1, 60),
    ("cottage", 3760, 1640, .8, 160), ("cottage", 420, 2090, .55, 110), ("windmill", 3560, 2130, .6, 80),
    ("tent", 3680, 600, -.9, 130), ("picnic", 3560, 400, .9, 100), ("balloon", 800, 2620, 1, 0), ("balloon", 3700, 2820, .6, 0),
]

# Where the game plants its swaying trees; their shadows are part of the ground.
TREES = [(round(float(x)), round(float(y)))
         for x, y in re.findall(r"{(.+?), (.+?)}", Path(__file__).with_name("trees.inc").read_text())]

# Ellipses (x, y, half width, half height) where nothing grows: water, fields, the square and the road.
BARE = [(3010, 260, 350, 190), (1680, 245, 360, 190), (2340, 170, 520, 120), (1100, 140, 460, 130), (0, 0, 1080, 770),
        (520, 1430, 480, 190), (2234, 1330, 240, 150), (2800, 1990, 680, 130), (3700, 2020, 520, 120), (2270, 2080, 110, 120)]

# Piece, how many at most, its range of scales, and the room it needs.
PLANTS = [("pine", 14, (.45, .62), 150), ("bush", 40, (.45, .75), 80), ("rock", 16, (.4, .7), 56),
          ("flowers", 170, (.75, 1), 40), ("mushroom", 14, (.7, 1), 36), ("tuft", 230, (.6, 1), 30)]


def bends(index):
    """The four control points of the S that one piece of path makes."""
    (x1, y1), (x2, y2) = STOPS[index], STOPS[index + 1]
    dx, dy = x2 - x1, y2 - y1
    swing = .16 if dx * dy < 0 else -.16
    return [(x1, y1), (x1 + dx * .4 + dy * swing, y1 + dy * .4 - dx * swing),
            (x2 - dx * .4 - dy * swing, y2 - dy * .4 + dx * swing), (x2, y2)]


def along(index, t):
    weights = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3]
    return tuple(sum(w * point[axis] for w, point in zip(weights, bends(index))) for axis in (0, 1))


def curve(index):
    return "M{} C{} {} {}".format(*(f"{x:.0f} {HEIGHT - y:.0f}" for x, y in bends(index)))


def place(piece, x, y, scale, colour):
    source = "../../shared/nature.svg" if piece in NATURE else "../../shared/landmarks.svg"
    shadow = '<ellipse class="shadow" rx="80" ry="14"/>' if piece in NATURE - {"tuft", "rock"} else ""
    return (f'<g transform="translate({x:.0f} {HEIGHT - y:.0f}) scale({scale * .92:.2f} {abs(scale):.2f})">'
            f'{shadow}<use href="{source}#{piece}" color="{colour}"/></g>')


def scenery():
    chance = random.Random(5)
    things = [(piece, x, y, scale, "#ff6b5e" if abs(scale) > .9 else "#b287f0") for piece, x, y, scale, _ in LANDMARKS]
    taken = [(x, y + room * .4, room) for _, x, y, _, room in LANDMARKS if room]
    taken += [(x, y - 20, 135) for x, y in CLEARINGS] + [(x, y + 90, 90) for x, y in TREES]
    taken += [(*along(index, step / 12), 56) for index in range(len(PIECES)) for step in range(12)]
    for piece, count, scales, room in PLANTS:
        for _ in range(count * 40):
            x, y = chance.uniform(0, WIDTH), chance.uniform(10, 2110)
            middle = y + room * .5
            if count and all(math.hypot((x - a) / w, (y + up - b) / h) > 1 for a, b, w, h in BARE for up in (0, room)) and \
                    all(math.hypot(x - a, middle - b) > room + other for a, b, other in taken):
                things.append((piece, x, y, chance.uniform(*scales), chance.choice(PETALS)))
                taken.append((x, middle, room * .7))
                count -= 1
    for x in range(40, WIDTH, 130):  # a far wood along the horizon
        things.append((chance.choice(["tree", "pine"]), x + chance.uniform(-50, 50), chance.uniform(2175, 2205),
                       chance.uniform(.16, .26), "none"))
    return [place(*thing) for thing in sorted(things, key=lambda thing: -thing[2])]


def ground():
    whole = " ".join(curve(index) for index in range(len(PIECES)))
    parts = [HEAD.format(f'viewBox="0 0 {WIDTH} {HEIGHT}"'), '<use href="_land.svg#land"/>']
    for colour, width, drop in [("#e0bd7c", 88, 3), ("#f7e3b0", 78, 0)]:
        parts.append(f'<g transform="translate(0 {drop})" stroke="{colour}" fill="{colour}">'
                     f'<path d="{whole}" fill="none" stroke-width="{width}"/>')
        parts += [f'<ellipse cx="{x}" cy="{HEIGHT - y + 50}" rx="112" ry="56" stroke-width="{width - 50}"/>' for x, y in CLEARINGS]
        parts.append("</g>")
    parts += [f'<ellipse class="shadow" cx="{x}" cy="{HEIGHT - y - 4}" rx="66" ry="14"/>' for x, y in TREES]
    parts += scenery()
    parts += [f'<view data-file="Level_green_bg_{n + 1}.png" viewBox="{n % 2 * 2048} {n // 2 * 1536} 2048 1536"/>'
              for n in range(4)]
    return "".join(parts) + "</svg>"


def paw_prints(index):
    """Prints that walk the path the way the day goes, in a picture centred on the piece's place."""
    centre_x, centre_y = PIECES[index]
    prints, last = [], None
    for step in range(200, 0, -1):
        here, ahead = along(index, step / 200), along(index, (step - 1) / 200)
        if min(math.dist(here, stop) for stop in STOPS) > 125 and (not last or math.dist(here, last) > 54):
            last = here
            heading = math.degrees(math.atan2(ahead[0] - here[0], ahead[1] - here[1]))
            prints.append((here[0] - centre_x, centre_y - here[1], heading))
    half_width, half_height = (round(max(abs(p[axis]) for p in prints)) + 36 for axis in (0, 1))
    size = f'viewBox="{-half_width} {-half_height} {2 * half_width} {2 * half_height}" width="{2 * half_width}" height="{2 * half_height}"'
    return HEAD.format(size) + "".join(
        f'<use href="../../shared/buttons.svg#paw" fill="#d9a56f" '
        f'transform="translate({x:.0f} {y:.0f}) rotate({heading:.0f}) translate({12 if n % 2 else -12}) scale(.62)"/>'
        for n, (x, y, heading) in enumerate(prints)) + "</svg>"


def pictures():
    yield "ground", ground()
    for index in range(len(PIECES)):
        yield f"Map_Path_{index + 1}.png", paw_prints(index)
