"""Reads drawings, gathers what they borrow from other files, and renders them."""

import copy
import functools
import io
import re
import xml.etree.ElementTree as ET

from .jobs import BakeError, run_program

SVG = "{http://www.w3.org/2000/svg}"
_XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
_IMPORT = re.compile(r"""@import\s+url\(["']?([^"')]+)["']?\)\s*;?""")
_BORROWED = re.compile(r"""href=["']([^"'#]+\.svg)#""")
_LOCAL_URL = re.compile(r"url\(#([^)]+)\)")

ET.register_namespace("", SVG[1:-1])


@functools.cache
def dependencies(path):
    """The drawing itself and every file it borrows from, directly or not."""
    found, waiting = set(), [path]
    while waiting:
        current = waiting.pop()
        if current not in found:
            found.add(current)
            text = current.read_text()
            names = set(_BORROWED.findall(text) + _IMPORT.findall(text))
            waiting += [(current.parent / name).resolve() for name in names]
    return frozenset(found)


@functools.cache
def _pieces(path):
    try:
        return {element.get("id"): element for element in ET.parse(path).iter() if element.get("id")}
    except ET.ParseError as error:
        raise BakeError(f"{path}: {error}") from None


class _Gatherer:
    """Copies borrowed pieces into a drawing, under names that cannot clash with its own."""

    def __init__(self, root):
        self.own = {element.get("id") for element in root.iter()}
        self.defs = ET.Element(SVG + "defs")
        self.names = {}
        self.styled = set()

    def resolve(self, element, folder, home=None, theme=None):
        """Rewrites the references under `element`, which came from file `home` if borrowed."""
        def link(target, theme=theme):
            file, _, name = target.partition("#")
            if file or home:
                return self.borrow((folder / file).resolve() if file else home, name, theme)
            if name not in self.own:
                raise BakeError(f"nothing has the id '{name}'")
            return name

        for node in element.iter():
            target = node.attrib.pop(_XLINK_HREF, None) or node.get("href")
            if target and "#" in target:
                node.set("href", "#" + link(target, node.get("data-theme", theme)))
            for attribute, value in node.items():
                if "url(#" in value:
                    node.set(attribute, _LOCAL_URL.sub(lambda m: f"url(#{link('#' + m[1])})", value))

    def borrow(self, path, name, theme):
        if (path, name, theme) not in self.names:
            if name not in _pieces(path):
                raise BakeError(f"{path.name} has nothing with the id '{name}'")
            self.names[path, name, theme] = f"borrowed-{len(self.names)}"
            piece = copy.deepcopy(_pieces(path)[name])
            for node in piece.iter():
                node.attrib.pop("id", None)
            piece.set("id", self.names[path, name, theme])
            self.resolve(piece, path.parent, path, theme)
            self.defs.append(self.themed(piece, path, theme) if theme else piece)
        return self.names[path, name, theme]

    def themed(self, piece, path, theme):
        """The piece in a group of the theme's classes, with the style sheets of its own file."""
        group = ET.Element(SVG + "g", {"class": theme})
        for name in _IMPORT.findall(path.read_text()):
            if path.parent / name not in self.styled:
                self.styled.add(path.parent / name)
                ET.SubElement(group, SVG + "style").text = (path.parent / name).read_text()
        group.append(piece)
        return group


def parse(text, folder):
    """A drawing that stands alone: style sheets and pieces from other files are copied in."""
    root = ET.fromstring(text)
    if root.tag != SVG + "svg":
        raise BakeError("the root is not an <svg> element in the SVG namespace")
    for style in root.iter(SVG + "style"):
        style.text = _IMPORT.sub(lambda m: (folder / m[1]).read_text(), style.text or "")
    gatherer = _Gatherer(root)
    gatherer.resolve(root, folder)
    root.insert(0, gatherer.defs)
    return root


def frame(view_box, width, height, children):
    """A new drawing of this size in pixels that shows `view_box` of the children."""
    root = ET.Element(SVG + "svg", viewBox=view_box, width=str(width), height=str(height),
                      preserveAspectRatio="none")
    root.extend(children)
    return root


def render_png(root):
    return run_program("rsvg-convert", "--unlimited", feed=ET.tostring(root))


def store_unfiltered(*files):
    """Writes PNG files again with the same pixels in unfiltered rows. Drawings of flat colours come out smaller,
    and several times quicker to decode, which the game does while a child waits for the next scene."""
    run_program("optipng", "-quiet", "-force", "-nx", "-f0", "-zc9", "-zm8", "-zs0", *files)


def render(root):
    from PIL import Image  # slow to import, and a bake with nothing to do never needs it

    return Image.open(io.BytesIO(render_png(root))).convert("RGBA")
