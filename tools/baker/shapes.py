"""Works out, for each level the game draws a picture from, where it comes out fully opaque and where it can come
out anything but clear, and writes that beside the picture as "name.shapes".

The game draws from level 0, the picture itself, or from one of its halved levels; level L is ceil(side / 2^L)
texels a side, drawn from level L - 1 by one bilinear triangle. A pixel is filtered bilinearly from the two
texels on each axis nearest to where its centre falls, clamped at the edges. Whatever a pixel takes in is
followed back to the texels of level 0 it depends on, so a shape holds at every position within it.

The shapes are rectangles in texels of level 0, from the top left: the opaque ones, and the blended ones that
cover the rest of what can be drawn. None overlaps another, for a piece drawn twice would blend twice.
"""

import struct

import numpy as np

LEVELS = 5  # as many as the game makes
_MAGIC = b"SHP1"

# Rows of a picture are cut in bands, and a band is drawn as a few rectangles. Rows join a band while the texels
# it blends for nothing, clear ones drawn and opaque ones blended, stay within this many at level 0, and within
# this share of what the band draws. Over the game's pictures that gives a median of 34 rectangles at level 0
# for 1.4 times the blended texels of cutting every row apart (238); 1024 would give 21 for 2.0 times. A texel
# of level L covers about a 4^L-th of the pixels, so the higher levels are cut coarser.
_WASTE_PER_BAND = 256
_WASTE_SHARE = 1 / 2
_TALLEST_BAND = 64  # rows; a taller band of equal rows is still one rectangle, joined to the next
_NARROWEST_OPAQUE = 4  # texels of level 0, times 2^L; narrower opaque runs within a drawn one are blended
_NARROWEST_GAP = 4  # clear texels between drawn runs, times 2^L, below which the two are drawn as one


def write(picture, target):
    """Writes the shapes of `picture` (a PIL image) beside `target`, the file it is saved as."""
    alpha = np.asarray(picture.getchannel("A")) if picture.mode in ("RGBA", "LA", "PA") else None
    if alpha is None:
        alpha = np.full((picture.height, picture.width), 255, np.uint8)
    target.with_suffix(".shapes").write_bytes(encode(alpha.shape[1], alpha.shape[0], shapes(alpha)))


def encode(width, height, levels):
    data = [_MAGIC, struct.pack("<HHB", width, height, len(levels))]
    for opaque, blended in levels:
        data.append(struct.pack("<HH", len(opaque), len(blended)))
        data += [struct.pack("<4H", *rect) for rect in (*opaque, *blended)]
    return b"".join(data)


def shapes(alpha):
    """For each level, the opaque and the blended rectangles (x, y, width, height) of a picture's alphas."""
    opaque, drawn = alpha == 255, alpha != 0
    height, width = alpha.shape
    levels = []
    for level in range(LEVELS):
        if level > 0:
            opaque, drawn = _halved(opaque, np.logical_and), _halved(drawn, np.logical_or)
        levels.append(_rectangles(_reached(opaque, width, height, np.logical_and),
                                  _reached(drawn, width, height, np.logical_or), level))
    return levels


def _along(mask, axis, combine, *indices):
    """Combines, for each place along the axis, the values at the given indices, clamped to the mask."""
    last = mask.shape[axis] - 1
    taken = [np.take(mask, np.clip(index, 0, last), axis=axis) for index in indices]
    result = taken[0]
    for other in taken[1:]:
        result = combine(result, other)
    return result


def _halved(mask, combine):
    """A level from the one before: texel i is filtered from 2i and 2i + 1, and, when the side before is odd,
    from anywhere between 2i - 1 and 2i + 1."""
    for axis in (0, 1):
        side = mask.shape[axis]
        index = np.arange(-(-side // 2))
        indices = [2 * index, 2 * index + 1] + ([2 * index - 1] if side % 2 else [])
        mask = _along(mask, axis, combine, *indices)
    return mask


def _reached(mask, width, height, combine):
    """For each texel of level 0, the level's texels combined that a pixel whose centre falls anywhere in it,
    edges included, is filtered from: where a centre falls at q, in texels of the level, floor(q - 0.5) and the
    one after."""
    for axis, side in ((0, height), (1, width)):
        level_side = mask.shape[axis]
        texel = np.arange(side)
        first = (2 * texel * level_side - side) // (2 * side)
        last = (2 * (texel + 1) * level_side - side) // (2 * side) + 1
        mask = _along(mask, axis, combine, first, np.minimum(first + 1, last), np.minimum(first + 2, last))
    return mask


def _runs(row):
    """The runs of True in a row, as (start, end) pairs."""
    edges = np.flatnonzero(np.diff(np.concatenate(([False], row, [False])).astype(np.int8)))
    return list(zip(edges[::2].tolist(), edges[1::2].tolist()))


def _band_end(opaque, drawn, top, waste_allowed):
    """Where a band of rows from `top` ends: rows join while the opaque texels they give up to blending and the
    clear ones they draw stay within what is allowed."""
    together_opaque, together_drawn = opaque[top].copy(), drawn[top].copy()
    own_opaque, own_drawn = int(together_opaque.sum()), int(together_drawn.sum())
    end = top + 1
    # A band is all clear, or all drawn, or has opaque texels in every row.
    while end < len(opaque) and end - top < _TALLEST_BAND and together_opaque.any() == opaque[end].any() and \
            together_drawn.any() == drawn[end].any():
        next_opaque, next_drawn = together_opaque & opaque[end], together_drawn | drawn[end]
        rows = end - top + 1
        own_o, own_d = own_opaque + int(opaque[end].sum()), own_drawn + int(drawn[end].sum())
        drawn_count = int(next_drawn.sum())
        waste = own_o - rows * int(next_opaque.sum()) + rows * drawn_count - own_d
        if waste > min(waste_allowed, rows * drawn_count * _WASTE_SHARE):
            break
        together_opaque, together_drawn, own_opaque, own_drawn = next_opaque, next_drawn, own_o, own_d
        end += 1
    return end, together_opaque, together_drawn


def _rectangles(opaque, drawn, level):
    """Few disjoint rectangles: opaque ones within `opaque`, blended ones over the rest of `drawn`."""
    narrowest, gap = _NARROWEST_OPAQUE << level, _NARROWEST_GAP << level
    found = {"opaque": [], "blended": []}
    reaching = {}  # (kind, start, end) of the rectangles that reach down to the band being cut
    top = 0
    while top < len(opaque):
        end, band_opaque, band_drawn = _band_end(opaque, drawn, top, _WASTE_PER_BAND << (2 * level))
        runs = []
        for start, stop in _runs(band_drawn):
            if runs and start - runs[-1][1] < gap:
                runs[-1] = (runs[-1][0], stop)
            else:
                runs.append((start, stop))
        pieces = []
        for start, stop in runs:
            inside = [(a, b) for a, b in _runs(band_opaque[start:stop])
                      if b - a >= narrowest or b - a == stop - start]
            at = start
            for a, b in inside:
                if start + a > at:
                    pieces.append(("blended", at, start + a))
                pieces.append(("opaque", start + a, start + b))
                at = start + b
            if at < stop:
                pieces.append(("blended", at, stop))
        below = {}
        for piece in pieces:
            rect = reaching.get(piece)
            if rect is None:
                rect = [piece[1], top, piece[2] - piece[1], 0]
                found[piece[0]].append(rect)
            rect[3] = end - rect[1]
            below[piece] = rect
        reaching, top = below, end
    return [tuple(rect) for rect in found["opaque"]], [tuple(rect) for rect in found["blended"]]
