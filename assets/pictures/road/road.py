"""The country road and the hill at its end: two tiles cut from one panorama, 4096 by 768.

Heights are measured up from the bottom edge, as in the game.
"""

import math
import random

TILE, HEIGHT = 2048, 768
NATURE = "../../shared/nature.svg"

# The landscape strips lay the flat tile's edge over its mirror image at these columns, so all of
# them look alike: every skyline is level there and nothing stands on them.
JOINS = (0, 304, 424, 1624, 1744, TILE)

# The edges of the tarmac. The band between them holds the wheels' traces: the near edge lies under
# the climb, the far edge over the descent with either layout offset, and below the trees.
NEAR_EDGE = ((2900, 168), (3100, 172), (3250, 187), (3400, 222), (3582, 290), (3824, 428), (4096, 592))
FAR_EDGE = ((2800, 282), (3000, 289), (3150, 308), (3300, 346), (3472, 412), (3622, 491), (3824, 606), (4096, 764))
HILLSIDE = ((2900, 530), (3200, 540), (3450, 575), (3650, 640), (3850, 730), (4096, 860))

# Skylines: a level, and swells of (from, to, height) on it.
MOUNTAINS = (500, ((0, 304, 92), (424, 760, 104), (900, 1400, 112), (1240, 1624, 84), (2100, 2760, 116), (2560, 3200, 92)))
FAR_HILLS = (548, ((0, 304, 14), (424, 720, 18), (1000, 1624, 24), (1744, 2048, 18), (2300, 2900, 28), (2900, 3500, 44)))
MEADOW = (530, ((424, 1100, -10), (900, 1624, 10), (2048, 2800, 8)))
MIDDLE_FIELD = (452, ((0, 304, -10), (424, 1000, 24), (1000, 1624, -22), (1744, 2048, 12), (2100, 2900, 20)))
NEAR_FIELD = (366, ((0, 304, 10), (424, 1100, -20), (1000, 1624, 20), (1744, 2048, -10), (2048, 2800, -16)))
BANK = (44, ((0, 304, 14), (424, 1000, 24), (1000, 1624, 20), (1744, 2048, 14), (2048, 2600, 22), (2600, 3200, 18)))

PETALS = ("#ffffff", "#ff86b0", "#b287f0", "#fff3a0")


def through(points):
    """A smooth height that is level up to the first point and passes through the others."""
    def slope(i):
        before, after = points[i - 1], points[min(i + 1, len(points) - 1)]
        return (after[1] - before[1]) / (after[0] - before[0]) if i else 0

    def height(x):
        for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
            if x0 < x <= x1:
                t = (x - x0) / (x1 - x0)
                bend = (x1 - x0) * t * (1 - t) * ((1 - t) * slope(i) - t * slope(i + 1))
                return y0 + (y1 - y0) * t * t * (3 - 2 * t) + bend
        return points[0][1] if x <= points[0][0] else points[-1][1]
    return height


def skyline(level, swells):
    return lambda x: level + sum(h * math.sin(math.pi * (x - a) / (b - a)) ** 2 for a, b, h in swells if a < x < b)


near_edge, far_edge, hillside = through(NEAR_EDGE), through(FAR_EDGE), through(HILLSIDE)


def on_hill(line, share):
    """A skyline that rises with the hill."""
    flat = skyline(*line)
    return lambda x: flat(x) + share * (hillside(x) - HILLSIDE[0][1]) + (1 - share) * (far_edge(x) - FAR_EDGE[0][1])


meadow = on_hill(MEADOW, 1)


def trace(height, start=0, end=2 * TILE):
    steps = math.ceil((end - start) / 8)
    columns = (start + (end - start) * i / steps for i in range(steps + 1))
    return "M" + "L".join(f"{x:.1f} {HEIGHT - height(x):.1f}" for x in columns)


def land(height, paint, lift=0):
    return f'<path {paint} d="{trace(lambda x: height(x) + lift)}V{HEIGHT}H0z"/>'


def stand(piece, x, y, scale=1, paint=""):
    href = piece if "#" in piece else f"{NATURE}#{piece}"
    return f'<use href="{href}" {paint} transform="translate({x:.0f} {HEIGHT - y:.0f}) scale({scale:.2f})"/>'


def clear_of_joins(x, margin):
    return all(abs(x - join) > margin for join in JOINS)


def distance():
    hills = skyline(*FAR_HILLS)
    yield land(skyline(*MOUNTAINS), 'fill="#9cc5e0"')
    yield land(hills, 'class="far-hill"')
    for x in (170, 200, 520, 552, 580, 1130, 1160, 1480, 1880, 1912, 2400, 2432, 2700, 3080, 3110, 3140):
        yield stand("#far-tree", x, hills(x) - 12 - x % 7, 0.8 + x % 5 / 10)
    yield stand("#cottage", 1010, 528)
    yield stand("#cottage", 2960, 530, 0.9)


def fields(chance):
    yield land(meadow, 'class="lawn-light"')
    yield land(on_hill(MIDDLE_FIELD, 0.7), 'fill="#99da74"')
    yield land(on_hill(NEAR_FIELD, 0.3), 'class="lawn"')
    for x, y, scale in ((190, 492, .4), (580, 470, .45), (900, 484, .4), (1240, 496, .35), (1490, 470, .45), (1930, 486, .4),
                        (2330, 490, .4), (2680, 474, .45), (3170, 470, .45), (3740, 612, .5)):
        yield stand("bush", x, y, scale)
    for x, y in ((90, 330), (950, 340), (1540, 322), (2640, 350), (3290, 384)):
        yield stand("rock", x, y, 0.42)
    for start, posts in ((660, 6), (1100, 6), (1840, 4), (2340, 6)):
        yield from (stand("#rails", start + 44 * i, 296) for i in range(posts - 1))
        yield from (stand("#post", start + 44 * i, 296) for i in range(posts))
    yield stand("#hill-sign", 2740, 296)
    yield from scatter(chance, 70, lambda x: far_edge(x) + 60, lambda x: meadow(x) - 40, 0.55)


def road():
    yield land(far_edge, 'class="sand-dark"', 6)
    yield land(far_edge, 'fill="#9a9db4"')
    yield land(far_edge, 'fill="#a9adc2"', -9)
    dash = TILE / 14  # leaves a gap at every join
    for i in range(28):
        line = trace(lambda x: (near_edge(x) + far_edge(x)) / 2, (i + 0.27) * dash, (i + 0.73) * dash)
        yield f'<path fill="none" stroke="#fff8e6" stroke-width="7" stroke-linecap="round" d="{line}"/>'
    # The kerb, and the footpath on which the class walks off.
    yield land(near_edge, 'class="stone-light"')
    yield land(near_edge, 'class="sand"', -7)
    yield land(near_edge, 'class="sand-dark"', -52)


def verge(chance):
    yield land(near_edge, 'class="lawn"', -58)
    bank = skyline(*BANK)
    yield land(lambda x: bank(x) + 0.6 * (near_edge(x) - NEAR_EDGE[0][1]), 'class="lawn-dark"')
    for x in range(40, 2 * TILE, 67):
        if clear_of_joins(x, 12):
            y = HEIGHT - near_edge(x) + chance.uniform(18, 46)
            yield f'<ellipse class="sand-dark" cx="{x}" cy="{y:.0f}" rx="{chance.uniform(3, 7):.0f}" ry="2.5"/>'
    yield stand("bush", 3500, 120, 0.6) + stand("rock", 3420, 104, 0.55) + stand("bush", 3760, 262, 0.7)
    yield from scatter(chance, 52, lambda x: 14, lambda x: near_edge(x) - 98, 0.85)


def scatter(chance, count, low, high, scale):
    """Flowers and tufts between two heights, evenly along the way."""
    for i in range(count):
        x = (i + chance.uniform(0.15, 0.85)) * 2 * TILE / count
        piece, paint = ("tuft", "") if i % 2 else ("flower", f'color="{chance.choice(PETALS)}"')
        if clear_of_joins(x, 26) and low(x) < high(x):
            yield stand(piece, x, chance.uniform(low(x), high(x)), scale * chance.uniform(0.85, 1.15), paint)


PIECES = """
<g id="far-tree" fill="#7ccb9c"><path d="M-2 0v-14h4v14z"/><ellipse cy="-22" rx="12" ry="14"/></g>
<g id="cottage">
  <path class="cream" d="M-26 4v-32h52v32z"/><path fill="#f2a08f" d="M-34-26l14-22h30v-8h9v8l15 22z"/>
  <path fill="#d9a56f" d="M-16 4v-20h12v20z"/><path class="far-mountain" d="M5-18h13v12h-13z"/>
</g>
<path id="rails" class="cream" stroke="#d8bf95" stroke-width="2" d="M0-36h44v8h-44zM0-19h44v8h-44z"/>
<path id="post" class="white" stroke="#d8bf95" stroke-width="2" stroke-linejoin="round" d="M-6 0v-42l6-8l6 8v42z"/>
<g id="hill-sign">
  <ellipse class="shadow" rx="20" ry="5"/><path class="wood wood-line" d="M-4 0v-70h8v70z"/>
  <path class="white" stroke="#e8564a" stroke-width="7" stroke-linejoin="round" d="M0-128l38 64h-76z"/>
  <path class="leaf" d="M-22-72l34-22l12 22z"/>
</g>
"""


def pictures():
    chance = random.Random(6)
    drawing = "\n".join([*distance(), *fields(chance), *road(), *verge(chance)])
    yield "road.png", f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {2 * TILE} {HEIGHT}">
<style>@import url(../../shared/palette.css);</style>
<view data-file="Phase6_MainBg_1.png" viewBox="0 0 {TILE} {HEIGHT}"/>
<view data-file="Phase6_slop.png" viewBox="{TILE} 0 {TILE} {HEIGHT}"/>
<defs>{PIECES}</defs>
{drawing}
</svg>"""
