"""The frames of the fish pond's ripples and of the bubbles that each fish blows."""

import math

# Middle and length of each wavelet, from the picture's top left corner.
WAVELETS = [(44, 70, 60), (270, 56, 70), (460, 62, 56), (590, 104, 64), (160, 120, 50),
            (390, 130, 76), (44, 180, 60), (260, 205, 66), (450, 210, 54)]
# Sideways place and largest radius of each bubble.
BUBBLES = [(166, 7), (178, 5), (172, 4)]


def drawing(width, height, shapes):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" fill="none" '
            f'stroke="#ffffff" stroke-linecap="round">{"".join(shapes)}</svg>')


def wavelets(time):
    for index, (x, y, length) in enumerate(WAVELETS):
        turn = math.tau * (time + index * 0.37)
        step = length / 4
        yield (f'<path d="M{x - length / 2 + 7 * math.cos(turn):.1f} {y}q{step} 9 {2 * step} 0q{step} 9 {2 * step} 0" '
               f'stroke-width="4" opacity="{0.5 + 0.3 * math.sin(turn):.2f}"/>')


def bubbles(time):
    for index, (x, radius) in enumerate(BUBBLES):
        age = (time + index / len(BUBBLES)) % 1
        yield (f'<circle cx="{x + 3 * math.sin(age * math.tau):.1f}" cy="{62 - 50 * age:.1f}" '
               f'r="{radius * (0.5 + 0.7 * age):.1f}" stroke-width="2.5" fill="#ffffff" fill-opacity=".3" '
               f'opacity="{min(1, 3 * (1 - age)):.2f}"/>')


def pictures():
    for frame in range(8):
        yield f"Phase8_WaterAnim_{2 * frame + 1}.png", drawing(760, 230, wavelets(frame / 8))
    for frame in range(10):
        yield f"phase8_fish01_0019{frame + 1}.png", drawing(190, 110, bubbles(frame / 10))
