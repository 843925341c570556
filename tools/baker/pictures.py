"""Bakes the drawings and drawing scripts under assets/pictures/; see assets/README.md."""

import functools
import io
import struct
import xml.etree.ElementTree as ET

from . import svg
from .jobs import BAKER, BakeError, Job, blaming, files_in, load_script

_CODE = [BAKER / "pictures.py", BAKER / "svg.py"]


def plan(sources):
    jobs = []
    for path in sorted((sources / "pictures").rglob("*.svg")):
        if not path.name.startswith("_"):
            with blaming(path):
                inputs = [*_CODE, *svg.dependencies(path)]
            jobs.append(Job(path, inputs, functools.partial(_bake_file, path), path.name))
    for path in sorted((sources / "pictures").rglob("[!_]*.py")):
        inputs = _CODE + files_in(path.parent, sources / "shared")
        inputs += [file for shared in (sources / "shared").glob("*.svg") for file in svg.dependencies(shared)]
        jobs.append(Job(path, inputs, functools.partial(_bake_script, path), path.name))
    return jobs


def _bake_file(path, out):
    _bake_drawing(path.stem + ".png", svg.parse(path.read_text(), path.parent), out)


def _bake_script(path, out):
    for name, text in load_script(path).pictures():
        _bake_drawing(name, svg.parse(text, path.parent), out)


def _bake_drawing(name, root, out):
    marked = [element for element in root.iter() if element.get("data-file")]
    if not marked:
        _save(root, out / name)
    for element in marked:
        cut = _cut_view if element.tag == svg.SVG + "view" else _cut_panel
        _save(cut(root, element), out / element.get("data-file"))


def _cut_view(root, view):
    box = view.attrib["viewBox"]
    width, height = view.get("data-size", "").split() or box.split()[2:]
    return svg.frame(box, width, height, [_content(root)])


def _cut_panel(root, panel):
    width, height = panel.attrib["width"], panel.attrib["height"]
    rest = ET.Element(svg.SVG + "defs")  # the rest of the sheet stays within reach of <use>
    rest.extend(root)
    content = _content(root, [_content(panel)])
    return svg.frame(panel.get("viewBox", f"0 0 {width} {height}"), width, height, [content, rest])


def _content(element, children=None):
    """A group that paints its children as this <svg> element does."""
    placing = ("id", "x", "y", "width", "height", "viewBox")
    group = ET.Element(svg.SVG + "g", {k: v for k, v in element.items() if k not in placing})
    group.extend(element if children is None else children)
    return group


# A picture larger than two strips of this many pixels is also saved in strips, which the game decodes at once.
_STRIP_PIXELS = 512 * 1024


def _save(root, target):
    if target.exists():
        raise BakeError(f"{target.name} is drawn twice")
    if target.suffix == ".jpg":
        svg.render(root).convert("RGB").save(target, quality=93, subsampling=0)
    else:
        png = svg.render_png(root)
        target.write_bytes(png)
        svg.store_unfiltered(target, *_save_strips(png, target))


def _save_strips(png, target):
    """The files of the strips, if the picture is large enough to have them."""
    width, height = struct.unpack(">II", png[16:24])
    if width * height <= 2 * _STRIP_PIXELS:
        return []
    from PIL import Image  # slow to import, and most pictures never need it

    picture = Image.open(io.BytesIO(png))
    rows = -(-_STRIP_PIXELS // width)
    strips = []
    for index, top in enumerate(range(0, height, rows)):
        strips.append(target.with_name(f"{target.stem}.strip{index}.png"))
        picture.crop((0, top, width, min(top + rows, height))).save(strips[-1])
    return strips
