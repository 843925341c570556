"""The frames of the running water, and of the glass as it is filled and drunk."""

INK = 'stroke="#5b3a36" stroke-width="4" stroke-linejoin="round"'
RIM, FOOT, HEIGHT = 56, 42, 142  # the glass: half its width at each end, and its height
FULL = 0.84
LEFT_TO_DRINK = (FULL, 0.78, 0.68, 0.55, 0.35, 0)


def drawing(width, height, body):
    """A picture whose origin is its centre."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{-width / 2} {-height / 2} {width} {height}">{body}</svg>')


def glass(top, level, tilt=0.0):
    """A glass with its rim at `top`; tilting it towards the kitten shortens it and shows its foot."""
    height, bulge = HEIGHT * (1 - 0.42 * tilt), 12 + 20 * tilt
    foot = top + height

    def filled_to(share):
        half, y = FOOT + (RIM - FOOT) * share, foot - height * share
        return half, y, f"M{-half} {y}L{-FOOT} {foot}A{FOOT} {bulge} 0 0 0 {FOOT} {foot}L{half} {y}"

    outline = filled_to(1)[2] + f"A{RIM} 12 0 0 0 {-RIM} {top}z"
    parts = [f'<path d="{outline}" fill="#d6f1ff" fill-opacity=".88"/>']
    if level:
        half, y, side = filled_to(level)
        parts.append(f'<path d="{side}z" fill="#5cc4f0"/><ellipse cy="{y}" rx="{half}" ry="10" fill="#b5e8fb"/>')
    if tilt:
        parts.append(f'<ellipse cy="{foot}" rx="{FOOT}" ry="{bulge}" fill="#fff" fill-opacity=".45" {INK}/>')
    else:
        parts.append(f'<path d="M{-RIM} {top}A{RIM} 12 0 0 0 {RIM} {top}" fill="none" {INK}/>')
    parts.append(f'<use href="tools.svg#star" fill="#ffd447" stroke="#eeb52c" stroke-width="2" stroke-linejoin="round" '
                 f'transform="translate(2 {top + height * (0.56 - 0.2 * tilt)}) scale(1.4 {1.4 - 0.5 * tilt})"/>')
    parts.append(f'<path d="M{14 - RIM} {top + 26}L{12 - FOOT} {foot - 14 - 14 * tilt}" stroke="#fff" '
                 'stroke-opacity=".8" stroke-width="7" stroke-linecap="round"/>')
    parts.append(f'<path d="{outline}" fill="none" {INK}/>')
    return "".join(parts)


def standing_glass(level):
    # Clear above the rim: a glass carried over the finger still reaches a ring under the finger.
    return drawing(140, 216, glass(-50, level))


def stream(frame):
    """Water from the spout down into the glass; its glints travel one gap in five frames."""
    sway = (0, 2, -1, 1, -2)[frame]
    drops = "".join(f'<circle cx="{-12 + side * (14 + 4 * step)}" cy="{38 - 14 * step + 2.5 * step ** 2}" r="{5 - step / 2}"/>'
                    for side, step in ((-1, frame), (1, (frame + 2) % 5)))
    return drawing(100, 180, (
        '<linearGradient id="sinking" x2="0" y2="1"><stop offset=".4" stop-color="#6ccbf2"/>'
        '<stop offset="1" stop-color="#6ccbf2" stop-opacity="0"/></linearGradient>'
        f'<path d="M-22-88q{sway} 70 -2 130h24q{sway - 2} -60 -2-130z" fill="url(#sinking)"/>'
        f'<g fill="#fff" fill-opacity=".8">{drops}</g>'
        '<path d="M-15-86v84" stroke="#fff" stroke-width="4" stroke-linecap="round" '
        f'stroke-dasharray="18 27" stroke-dashoffset="{-9 * frame}"/>'))


def pictures():
    yield "phase1_glass-Empty.png", standing_glass(0)
    for frame in range(5):
        yield f"phase1_water_{frame + 1}.png", stream(frame)
    for frame in range(6):
        yield f"phase1_glass-Fill_Anim{frame + 1}.png", standing_glass(FULL * (frame + 1) / 6)
        yield f"phase1_glass-Drink_Anim{frame + 1}.png", drawing(140, 216, glass(-56, LEFT_TO_DRINK[frame], frame / 5))
