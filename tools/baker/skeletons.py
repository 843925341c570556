"""Bakes the rigs under assets/cast/ into skeleton files with their atlases."""

import functools
import json

from . import svg
from .jobs import BAKER, Job, files_in, load_script

_CODE = [BAKER / name for name in ("skeletons.py", "rig.py", "svg.py")]
_GAP = 6  # clear pixels between pictures, so that a small figure picks up nothing of a neighbour


def plan(sources):
    """Each cast/*/cast.py has SKELETONS, a dictionary of name to a function that returns a Rig."""
    jobs = []
    for path in sorted((sources / "cast").glob("*/cast.py")):
        inputs = _CODE + files_in(path.parent) + list((sources / "shared").glob("*.css"))
        for name, build in load_script(path).SKELETONS.items():
            jobs.append(Job(path, inputs, functools.partial(_bake, name, build), name))
    return jobs


def _bake(name, build, out):
    from PIL import Image

    rig = build()
    cuts = {picture: rig.cut(picture) for picture in rig.pictures()}
    size, places = _pack({picture: cut.image.size for picture, cut in cuts.items()})
    page = Image.new("RGBA", size)
    atlas = ["", f"{name}.png", f"size: {size[0]},{size[1]}", "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    for picture, cut in cuts.items():
        page.paste(cut.image, places[picture])
        extent = "{}, {}".format(*cut.image.size)
        atlas += [picture, "  rotate: false", "  xy: {}, {}".format(*places[picture]),
                  f"  size: {extent}", f"  orig: {extent}", "  offset: 0, 0", "  index: -1"]
    page.save(out / f"{name}.png")
    svg.store_unfiltered(out / f"{name}.png")
    (out / f"{name}.atlas").write_text("\n".join(atlas) + "\n")
    (out / f"{name}.json").write_text(json.dumps(rig.document(cuts), separators=(",", ":")))


def _pack(sizes):
    """The smallest page found over a range of widths, and where each picture goes on it."""
    order = sorted(sizes, key=lambda name: (-sizes[name][1], -sizes[name][0], name))
    narrowest = max(width for width, _ in sizes.values()) + _GAP
    pages = [_pack_to_width(order, sizes, width) for width in range(narrowest, narrowest + 900, 24)]
    return min(pages, key=lambda page: (max(page[0]) > 2048, page[0][0] * page[0][1]))


def _pack_to_width(order, sizes, page_width):
    """Drops each picture at the lowest place on the skyline of those before it."""
    skyline, places = [0] * page_width, {}
    for name in order:
        width, height = (side + _GAP for side in sizes[name])
        steps = [x for x in range(page_width - width + 1) if x == 0 or skyline[x] != skyline[x - 1]]
        y, x = min((max(skyline[x:x + width]), x) for x in steps)
        skyline[x:x + width] = [y + height] * width
        places[name] = (x + _GAP // 2, y + _GAP // 2)
    return (page_width, max(skyline)), places
