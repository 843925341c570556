"""Bakes each table under assets/translations/ into a property list; see assets/README.md."""

import functools
import plistlib
import re

from .jobs import BAKER, BakeError, Job

_KEY_LANGUAGE = "en"


def plan(sources):
    return [Job(path, [BAKER / "translations.py", path], functools.partial(_bake, path))
            for path in sorted((sources / "translations").glob("*.txt"))]


def _read_blocks(path):
    """Each language's lines, by its code and in the order of the file."""
    blocks, block = {}, None
    for number, line in enumerate(map(str.strip, path.read_text("utf-8").splitlines()), 1):
        if heading := re.match(r"\[(\w+)\]", line):
            if heading[1] in blocks:
                raise BakeError(f"line {number}: [{heading[1]}] appears twice")
            block = blocks[heading[1]] = []
        elif line and not line.startswith("#"):
            if block is None:
                raise BakeError(f"line {number}: text before the first [language]")
            block.append(line)
    return blocks


def _bake(path, out):
    blocks = _read_blocks(path)
    keys = blocks.get(_KEY_LANGUAGE)
    if not keys:
        raise BakeError(f"there are no [{_KEY_LANGUAGE}] lines to serve as keys")
    for code, lines in blocks.items():
        if lines and len(lines) != len(keys):
            raise BakeError(f"[{code}] has {len(lines)} lines, [{_KEY_LANGUAGE}] has {len(keys)}")
    table = {key: [(lines or keys)[row] for lines in blocks.values()] for row, key in enumerate(keys)}
    (out / f"{path.stem}.plist").write_bytes(plistlib.dumps(table, sort_keys=False))
