"""The ground of the whole pond world in one picture, with its path and the duck pond.

It is drawn in the world's own units (x to the right, y up), and baked a ninth narrower to fit a texture.
"""

import random

LEFT, WIDTH, HEIGHT = -50, 4500, 510
NATURE = "../../shared/nature.svg"
PETALS = ["#ffffff", "#ff86b0", "#b287f0", "#ffe680"]
# Left, bottom, right, top of the path, the clearing and the ponds, where nothing grows.
BARE = [(-50, 0, 850, 370), (800, 120, 4450, 275), (1170, 70, 2480, 300), (2980, 290, 3640, 480)]

PATH = ("M760 240Q960 262 1160 246Q1260 290 1500 288H2200Q2400 286 2500 256Q2800 236 3100 254T3700 250T4460 256"
        "V146Q4100 128 3700 146T3100 140T2520 142Q2400 92 2150 96H1500Q1260 92 1160 140Q960 128 760 160Z")
DUCK_POND = "M3020 396Q3030 446 3200 452Q3330 464 3470 448Q3596 436 3590 386Q3580 336 3420 330Q3300 322 3160 336Q3016 346 3020 396Z"


def standing(piece, x, y, scale=1, colour="none"):
    return f'<use href="{piece}" color="{colour}" transform="translate({x:.0f} {y:.0f}) scale({scale:.2f} {-abs(scale):.2f})"/>'


def hedge(rng):
    for fill, base in (("#72c98c", 474), ("#62c078", 458)):
        for x in range(LEFT, LEFT + WIDTH + 50, 52):
            yield f'<ellipse cx="{x}" cy="{base + rng.randint(-6, 6)}" rx="{rng.randint(36, 48)}" ry="{rng.randint(20, 28)}" fill="{fill}"/>'


def lawn(rng):
    waves = "".join(f"q125 {rise} 250 0" for rise in [16, -8] * (WIDTH // 500))
    yield f'<path d="M{LEFT} 462{waves}V0H{LEFT}Z" fill="url(#lawn)"/>'
    for x in range(LEFT, LEFT + WIDTH, 170):
        yield (f'<ellipse cx="{x}" cy="{rng.choice([rng.randint(20, 90), rng.randint(300, 420)])}" '
               f'rx="{rng.randint(70, 140)}" ry="{rng.randint(9, 16)}" fill="#b4e688" opacity=".4"/>')


def path(rng):
    yield f'<path d="{PATH}" class="sand" stroke="#e8c98a" stroke-width="6" stroke-linejoin="round"/>'
    for x in range(850, LEFT + WIDTH, 46):
        yield f'<ellipse cx="{x}" cy="{rng.randint(160, 232)}" rx="{rng.randint(4, 11)}" ry="3.5" class="sand-dark"/>'


def fence(left, right, y):
    for rail in (22, 48):
        yield f'<rect x="{left - 16}" y="{y + rail}" width="{right - left + 32}" height="11" rx="5" class="wood-light" stroke="#b07a52" stroke-width="3"/>'
    for x in range(left, right + 1, 60):
        yield f'<ellipse cx="{x}" cy="{y}" rx="18" ry="4" class="shadow"/>'
        yield f'<path d="M{x - 10} {y}v66q10 20 20 0v-66z" fill="#e8bd8a" stroke="#b07a52" stroke-width="3" stroke-linejoin="round"/>'


def duck_pond():
    yield f'<path d="{DUCK_POND}" fill="none" stroke="#6cbf5e" stroke-width="40"/>'
    yield f'<path d="{DUCK_POND}" fill="none" stroke="#f7e3b0" stroke-width="30"/>'
    yield f'<path d="{DUCK_POND}" class="water" stroke="#d5f3fd" stroke-width="6"/>'
    yield '<ellipse cx="3310" cy="384" rx="220" ry="34" class="water-dark" opacity=".4"/>'
    for x, y in ((3090, 400), (3220, 428), (3330, 372), (3400, 420), (3490, 380)):
        yield f'<path d="M{x} {y}q12-7 24 0q12-7 24 0" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity=".7"/>'
    yield standing("plants.svg#lily-pad", 3160, 372, 0.5)
    for x, y, scale in ((3040, 420, 0.7), (3076, 438, -0.55), (3540, 432, 0.62), (3574, 346, -0.8)):
        yield standing("plants.svg#reeds", x, y, scale)
    for x, y in ((3110, 336), (3140, 328), (3480, 326)):
        yield standing("fish-pond.svg#pebble", x, y, 0.8)


def wild_flowers(rng):
    spots = [(x + rng.randint(-14, 14), rng.randint(8, 424)) for x in range(LEFT, LEFT + WIDTH, 15)]
    for x, y in sorted(spots, key=lambda spot: -spot[1]):
        if any(left < x < right and bottom < y < top for left, bottom, right, top in BARE):
            continue
        scale = 0.95 - y / 850  # smaller with distance
        if rng.random() < 0.45:
            yield standing(f"{NATURE}#flower", x, y, scale, rng.choice(PETALS))
        else:
            yield standing(f"{NATURE}#tuft", x, y, scale)


def pictures():
    rng = random.Random(8)
    shapes = [*hedge(rng), *lawn(rng), *path(rng), *duck_pond(), *fence(1270, 2470, 452), *wild_flowers(rng)]
    yield "Phase8_grass2.png", f"""
        <svg xmlns="http://www.w3.org/2000/svg" width="4000" height="{HEIGHT}" viewBox="{LEFT} {-HEIGHT} {WIDTH} {HEIGHT}" preserveAspectRatio="none">
          <style>@import url(../../shared/palette.css);</style>
          <linearGradient id="lawn" x2="0" y2="1"><stop stop-color="#72c862"/><stop offset="1" stop-color="#a6e07a"/></linearGradient>
          <g transform="scale(1 -1)">{"".join(shapes)}</g>
        </svg>"""
