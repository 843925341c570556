"""The title: nine pieces in English, and one picture for every other language."""

import tomllib
from pathlib import Path

from baker import svg

HERE = Path(__file__).parent
ENGLISH = 13
CENTRE = (738, 528)  # of the English sign, in the title screen's coordinates
FATTENING = {"Comic Neue": 3.5, "WenQuanYi Micro Hei": 0}
UPPER, LOWER = "#ff9a3c", "#ffd447"

# The trimmings in the sign's own coordinates, by the number of the English piece that shows each.
TRIMMINGS = {2: ("starfish", -250, 6, "rotate(-14) scale(1.5)"), 6: ("gold-star", -112, -134, "rotate(-12) scale(1.1)"),
             7: ("cairn", 236, 78, "scale(1.1)"), 8: ("glint", -196, 62, "scale(1.2)"),
             9: ("gold-star", 160, -124, "rotate(14) scale(.85)")}


def drawing(box, content):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, box))}" width="{box[2]}" height="{box[3]}">'
            f'<style>@import url(../../shared/palette.css);</style>{content}</svg>')


def text(words, font, paint=""):
    return f'<text font-family="{font}" font-weight="bold" font-size="100" stroke-linejoin="round" {paint}>{words}</text>'


def lettering(words, font, colour, weight):
    """Fat letters with a dark outline and a white rim, from their baseline's left end."""
    coats = [("#fff", 24, 2), ("#5b3a36", 11, 3), ("#5b3a36", 11, 0), (colour, 0, 0)]
    return "".join(text(words, font, f'y="{drop}" fill="{paint}" stroke="{paint}" stroke-width="{weight + extra}"')
                   for paint, extra, drop in coats)


def fitted(words, font, colour, middle, width, height):
    """A line as large as fits the box, measured by drawing it."""
    left, top, right, bottom = svg.render(svg.parse(drawing((-100, -200, 1800, 300), text(words, font)), HERE)).getbbox()
    tall = min(height / (bottom - top), 1.35 * width / (right - left), 1.05)
    wide = min(width / (right - left), tall * 1.11)
    return (f'<g transform="translate(0 {middle}) scale({wide:.3f} {tall:.3f}) '
            f'translate({100 - (left + right) / 2} {200 - (top + bottom) / 2})">'
            f'{lettering(words, font, colour, FATTENING.get(font, 1))}</g>')


def trimming(number):
    piece, x, y, pose = TRIMMINGS[number]
    return f'<use href="_sign.svg#{piece}" transform="translate({x} {y}) {pose}"/>'


def translated(upper, lower, font=None):
    font = font or ("Comic Neue" if max(upper + lower) <= "ÿ" else "Noto Sans")
    lines = fitted(upper, font, UPPER, -54, 410, 86) + fitted(lower, font, LOWER, 50, 400, 90)
    trimmings = "".join(trimming(number) for number in (2, 6, 7, 9))
    return drawing((-320, -170, 640, 340), f'<g transform="translate(20)"><use href="_sign.svg#sign"/>{trimmings}{lines}</g>')


def english():
    """Each piece with the place and anchor that the title screen gives it, and its size."""
    def word(letters, middle, width):
        return f'<g transform="translate({middle})">{fitted(letters, "Comic Neue", UPPER, -56, width, 68)}</g>'

    return {1: ((723, 482), .5, (620, 390), '<use href="_sign.svg#sign"/>'),
            2: ((489, 550), .5, (110, 150), trimming(2)),
            3: ((755, 481), 1, (270, 340), word("Pebble", -104, 214)),
            4: ((761, 490), 0, (220, 320), word("Cove", 118, 164)),
            5: ((752, 590), .5, (440, 370), fitted("Voyage", "Comic Neue", LOWER, 56, 400, 100)),
            6: ((637, 622), .5, (100, 150), trimming(6)),
            7: ((959, 531), .5, (140, 250), trimming(7)),
            8: ((656, 539), .5, (280, 190), trimming(8)),
            9: ((884, 628), .5, (110, 110), trimming(9))}


def pictures():
    for number, ((x, y), anchor, (width, height), content) in english().items():
        box = (x - CENTRE[0] - anchor * width, CENTRE[1] - y - height / 2, width, height)
        yield f"mainTitle_{number}.png", drawing(box, content)
    for index, title in enumerate(tomllib.loads((HERE / "titles.toml").read_text()).values()):
        if index != ENGLISH:
            yield f"MS_Title_{index}.png", translated(*title)
