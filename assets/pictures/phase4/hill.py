"""The hill of the roll call: four tiles cut from one drawing. Places are the game's own: y is up."""

import math
import random

LEFT, TOP = 20, 3075  # of the tiles, in the game's world
RIGHT = LEFT + 4096
NATURE = {"apple-tree", "bush", "rock", "tuft"}
PETALS = ["#ffffff", "#ff86b0", "#b287f0", "#ffffff", "#fff3a0"]

CREST = [(0, 640), (300, 800), (620, 1130), (900, 1560), (1200, 1930), (1600, 2190), (2050, 2262), (2500, 2276),
         (2950, 2252), (3300, 2150), (3700, 1900), (4130, 1570)]
# Lower slopes, each with the colour of the grass below it.
SLOPES = [([(800, 1620), (1500, 1790), (2100, 1700), (2800, 1730), (3300, 1620), (4130, 1060)], "#99da74"),
          ([(400, 1020), (1100, 1210), (1800, 1150), (2600, 1230), (3300, 1130), (4130, 860)], "#8cd46e"),
          ([(0, 470), (700, 640), (1500, 560), (2300, 660), (3200, 520), (4130, 640)], "#7fce68")]

# The road comes over the crest. From x 2200 on, its edges lie either side of the traces of the departing bus's
# wheels, which pass (2222, 2057), (2794, 2050), (3284, 1867) and (3843, 1476) at the back, and (2509, 2058),
# (3072, 1976), (3533, 1725) and (4040, 1268) at the front.
NEAR_EDGE = [(1590, 2186), (1640, 2130), (1780, 2080), (1980, 2042), (2200, 2018), (2520, 2006), (2800, 1974),
             (3060, 1906), (3290, 1790), (3520, 1650), (3780, 1410), (4130, 1090)]
FAR_EDGE = [(1660, 2208), (1710, 2178), (1830, 2152), (2000, 2134), (2200, 2122), (2520, 2116), (2820, 2106),
            (3080, 2054), (3340, 1934), (3600, 1762), (3880, 1550), (4130, 1372)]
# From the bus stop down to the school.
FOOTPATH = [(2540, 2010), (2550, 1880), (2660, 1720), (2690, 1520), (2480, 1350), (2050, 1290), (1700, 1120),
            (1690, 850), (1880, 600), (1860, 330), (1960, 130), (2180, 90), (2270, 130), (2280, 200)]
POND = (3290, 800, 330, 130)

# Piece, x, y, scale (negative for a mirror image) and the room that scattered plants leave it.
LANDMARKS = [
    # The cove
    ("lighthouse", 500, 1420, 1.3, 0), ("boat", 200, 1230, 1.3, 0), ("boat", 130, 1520, -.6, 0), ("wave", 330, 1150, 1.6, 0),
    ("wave", 110, 1050, 1.8, 0), ("wave", 130, 1420, 1.3, 0), ("wave", 320, 1540, 1, 0), ("balloon", 2230, 2580, 1.3, 0),
    # The bus stop
    ("bus-stop", 2925, 2112, 1.4, 60), ("bush", 3030, 1810, .9, 90), ("rock", 2960, 1796, .55, 40), ("bush", 2850, 2190, .7, 70),
    ("bush", 2300, 2190, .8, 70), ("bush", 2540, 2200, .6, 50), ("bench", 1935, 1880, 1.6, 110), ("mushroom", 2900, 1812, 1, 30),
    ("flowers", 2110, 1815, .9, 40), ("flowers", 3010, 2120, .8, 40), ("tuft", 2290, 1815, 1, 30), ("tuft", 2440, 1830, .9, 30),
    ("fence", 2110, 2142, 1, 80), ("fence", 2267, 2138, 1, 80), ("fence", 2560, 2132, 1, 80), ("fence", 2717, 2130, 1, 80),
    # The pasture
    ("sheep", 2900, 1440, 1.7, 100), ("sheep", 3100, 1330, -1.5, 90), ("sheep", 2880, 1270, 1.2, 70), ("haystack", 2700, 1160, 1.7, 110),
    ("apple-tree", 2270, 1410, 1.1, 110), ("windmill", 1180, 1200, 1.9, 220), ("haystack", 1430, 1290, 1.4, 90),
    ("duck", 3200, 790, 2, 0), ("duck", 3340, 750, 1.2, 0), ("lily", 3450, 830, 1.7, 0), ("reeds", 3570, 770, 2, 0), ("reeds", 3010, 830, 1.8, 0),
    # The village
    ("school", 2280, 170, 2.1, 400), ("cottage", 1290, 130, 1.8, 300), ("cottage", 600, 130, -1.6, 270), ("apple-tree", 1120, 640, 1.2, 110),
    ("vegetables", 2980, 130, 1.8, 240), ("fence", 2860, 310, 1.5, 90), ("apple-tree", 3090, 990, 1, 100),
    # Bushes and rocks keep clear of what the game plants (see Phase4_HillWorld.cpp).
    *[("bush", x, y, scale, 90) for x, y, scale in ((1700, 1860, .9), (2230, 1750, .8), (2900, 1640, .9), (3300, 1140, 1), (1900, 1350, .7),
                                                    (2130, 620, 1), (1420, 650, 1), (720, 660, 1.1), (3480, 520, 1.1), (1130, 1010, 1))],
    *[("rock", x, y, scale, 60) for x, y, scale in ((1790, 1850, .6), (2540, 1460, .7), (3420, 1120, .7), (2860, 800, 1), (3740, 690, 1.1),
                                                    (1240, 990, .8), (330, 690, 1), (3290, 60, 1))],
]

# Piece, how many, its range of scales, and the room it needs.
PLANTS = [("flowers", 60, (1.1, 1.5), 56), ("tuft", 170, (.9, 1.4), 36)]
# The class stands on plain grass.
CLASS = (2020, 1720, 3100, 2030)


def smooth(points, steps=24):
    """Many points on a curve through a few."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for four in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                               for a, b, c, d in zip(*four)))
    return curve + [points[-1]]


def line(points, lift=0):
    return "M" + "L".join(f"{x:.1f} {TOP - y - lift:.1f}" for x, y in points)


def stroke(points, colour, width, lift=0):
    return f'<path fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" d="{line(points, lift)}"/>'


def below(points, lift=0):
    return f"{line(points, lift)}V{TOP}H0V{TOP - points[0][1] - lift}z"


def height(points, x):
    return min(points, key=lambda point: abs(point[0] - x))[1]


crest, near_edge, far_edge, footpath = smooth(CREST), smooth(NEAR_EDGE), smooth(FAR_EDGE), smooth(FOOTPATH)


def between_edges(share):
    return [(x1 + (x2 - x1) * share, y1 + (y2 - y1) * share) for (x1, y1), (x2, y2) in zip(near_edge, far_edge)]


def slopes():
    yield f'<path fill="#b9e88c" d="{below(crest)}"/><path class="lawn-light" d="{below(crest, -26)}"/>'
    for points, colour in SLOPES:
        yield f'<path fill="{colour}" d="{below(smooth(points))}"/>'
    yield stroke(crest, "#7fce68", 10)


def road():
    def band(near, far, paint):
        return f'<path {paint} d="{line(between_edges(near) + between_edges(far)[::-1])}z"/>'
    yield band(-.3, 1.05, 'class="sand-dark"')
    yield stroke(footpath, "#e8c98a", 112) + stroke(footpath, "#f7e3b0", 100)
    yield band(-.24, 0, 'class="sand"') + band(-.06, 0, 'class="stone-light"')
    yield band(0, 1, 'fill="#9a9db4"') + band(0, .92, 'fill="#a9adc2"')
    yield f'<g stroke-dasharray="66 80" stroke-linecap="round">{stroke(between_edges(.48), "#fff8e6", 7)}</g>'


def pebbles(chance):
    for x, y in footpath[8::3] + between_edges(-.16)[70::5]:
        spread = 34 if (x, y) in footpath else 4
        yield (f'<ellipse class="sand-dark" cx="{x + chance.uniform(-spread, spread):.0f}" '
               f'cy="{TOP - y + chance.uniform(-spread, spread):.0f}" rx="{chance.uniform(4, 9):.0f}" ry="3"/>')


def pond():
    x, y, across, up = POND
    for paint, grown in (('class="sand-dark"', 30), ('class="sand"', 22), ('class="water-light"', 0), ('class="water"', -12)):
        yield f'<ellipse {paint} cx="{x}" cy="{TOP - y}" rx="{across + grown}" ry="{up + grown}"/>'


def place(piece, x, y, scale, colour):
    source = "nature" if piece in NATURE else "landmarks"
    shadow = '<ellipse class="shadow" rx="84" ry="13"/>' if piece in ("bush", "apple-tree") else ""
    return (f'<g transform="translate({x:.0f} {TOP - y:.0f}) scale({scale * .92:.2f} {abs(scale):.2f})">'
            f'{shadow}<use href="../../shared/{source}.svg#{piece}" color="{colour}"/></g>')


def inside(box, x, y):
    return box[0] < x < box[2] and box[1] < y < box[3]


def is_open_grass(x, y, room):
    middle = (x, y + room * .4)
    return (y < min(height(crest, x - room), height(crest, x + room)) - 30
            and not inside(CLASS, x, y)
            and not (x > 1500 and height(near_edge, x + room) - room - 50 < y < height(far_edge, x - room) + 24)
            and math.hypot((x - POND[0]) / (POND[2] + room + 30), (middle[1] - POND[1]) / (POND[3] + room + 30)) > 1
            and all(math.dist(middle, point) > room + 50 for point in footpath))


def scenery(chance):
    things = [(piece, x, y, scale, "#ff6b5e" if scale > 0 else "#b287f0") for piece, x, y, scale, _ in LANDMARKS]
    taken = [(x, y + room * .4, room) for _, x, y, _, room in LANDMARKS if room]
    for piece, count, scales, room in PLANTS:
        while count:
            x, y = chance.uniform(LEFT, RIGHT), chance.uniform(10, 2260)
            if all(math.hypot(x - a, y + room * .4 - b) > room + other for a, b, other in taken) and is_open_grass(x, y, room):
                nearness = 1.15 - y / 4600
                things.append((piece, x, y, chance.uniform(*scales) * nearness, chance.choice(PETALS)))
                taken.append((x, y + room * .4, room * .8))
                count -= 1
    return [place(*thing) for thing in sorted(things, key=lambda thing: -thing[2])]


def pictures():
    chance = random.Random(4)
    # Only the second tile, with the bus stop, is ever seen close up.
    tiles = [f'<view data-file="phase4_green_bg_{n + 1}.png" viewBox="{LEFT + n % 2 * 2048} {n // 2 * 1536} 2048 1536"'
             f' data-size="{"2048 1536" if n == 1 else "1024 768"}"/>' for n in range(4)]
    yield "hill", "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {RIGHT} {TOP}"><style>@import url(../../shared/palette.css);</style>',
        f'<clipPath id="on-hill"><path d="{below(crest)}"/></clipPath>', *tiles,
        '<use href="_distance.svg#distance"/>',
        '<g clip-path="url(#on-hill)">', *slopes(), *road(), *pebbles(chance), *pond(), "</g>",
        *scenery(chance), "</svg>"])
