"""The sky and the skyline behind the house.

The game centres them on the screen and drifts them with the camera; they are large enough for its widest view.
"""

import random

from kit.palette import CREAM, GOLD, PINK, RED, TEAL, WHITE, mix
from kit.svg import Picture, linear, place, polygon, radial

from .materials import LAMPLIGHT, NEON, blot, dot, patch, sparkle, stroke

WIDTH, HEIGHT = 800, 640

DUSK_SKY = (
    (0, "#1f1756"),
    (0.24, "#3d2a7a"),
    (0.34, "#7a3f96"),
    (0.42, "#c9569c"),
    (0.49, "#ff8f8a"),
    (0.55, "#ffc88a"),
)
NIGHT_SKY = ((0, "#0f0c30"), (0.26, "#1d1856"), (0.42, "#39308c"), (0.55, "#6c4cb5"))


def windows(dice, left, top, width, height, colour, lit):
    columns = max(1, int((width - 4) / 6))
    margin = (width - columns * 6 + 3.2) / 2
    return [
        patch(
            left + margin + 6 * column,
            y,
            2.8,
            4,
            dice.choice((colour, colour, LAMPLIGHT)),
            opacity=dice.choice((0.5, 0.9)),
        )
        for y in range(int(top) + 6, int(top + height), 9)
        for column in range(columns)
        if dice.random() < lit
    ]


def crown(dice, middle, top, width, colour):
    """What a building wears on its roof."""
    mast = patch(middle - 0.5, top - 20, 1, 21, colour) + dot(middle, top - 20, 1.1, RED)
    steps = patch(middle - width * 0.34, top - 7, width * 0.68, 8, colour)
    spire = polygon(
        [(middle - width * 0.22, top - 6), (middle, top - 27), (middle + width * 0.22, top - 6)], colour, stroke=None
    )
    slope = polygon(
        [(middle - width / 2, top + 1), (middle + width / 2, top - 11), (middle + width / 2, top + 1)],
        colour,
        stroke=None,
    )
    tank = blot(f"M {middle - 4} {top + 1} v -10 l 4 -3 l 4 3 v 10 h -1.2 v -4 h -5.6 v 4 Z", colour)
    return dice.choice((mast, steps, steps + mast, steps + spire, slope, tank, None))


def skyline(dice, roofs, widths, colour, haze, lit):
    """A row of buildings, fading at their feet into the haze."""
    shapes, left = [], -dice.uniform(0, 20)
    while left < WIDTH:
        width, top = dice.uniform(*widths), dice.uniform(*roofs)
        shapes += [
            crown(dice, left + width / 2, top, width, colour),
            patch(left, top, width, HEIGHT - top, colour),
            patch(left, top, width * 0.14, HEIGHT - top, CREAM, opacity=0.07),
            windows(dice, left, top, width, 150, GOLD, lit),
        ]
        if lit > 0.25 and dice.random() < 0.2:
            shapes.append(patch(left + width - 3, top + 10, 4, 24, dice.choice((PINK, NEON, TEAL)), 2, opacity=0.85))
        left += width + dice.uniform(-2, 7)
    return shapes, patch(0, roofs[1], WIDTH, HEIGHT, linear((0, haze, 0), (0.14, haze, 0.6), (0.24, haze, 1)))


def cloud(x, y, scale, colour):
    outline = "M -46 6 Q -44 0 -32 0 Q -28 -9 -15 -7 Q -6 -17 8 -10 Q 20 -12 25 -3 Q 42 -4 48 6 Z"
    return place(blot(outline, colour), patch(-26, 8.5, 84, 2.4, colour, 1.2), x=x, y=y, scale=scale, opacity=0.45)


def moon(x, y):
    halo = dot(0, 0, 42, radial((0, CREAM, 0.3), (1, CREAM, 0)))
    return place(halo, blot("M 2 -13 A 13 13 0 1 0 12 5 A 10.5 10.5 0 0 1 2 -13", CREAM), x=x, y=y)


def searchlight(x, lean):
    beam = polygon([(-2, 0), (-24, -270), (24, -270), (2, 0)], linear((0, WHITE, 0), (1, WHITE, 0.24)), stroke=None)
    return place(beam, x=x, y=350, rotate=lean)


def panorama(sky, glow, dark):
    dice = random.Random(12)
    stars = [
        dot(dice.uniform(0, WIDTH), dice.uniform(0, 240), dice.uniform(0.3, 0.9), CREAM, opacity=0.7)
        for _ in range(190)
    ]
    stars += [sparkle(dice.uniform(0, WIDTH), dice.uniform(0, 220), dice.uniform(2, 3.4), CREAM) for _ in range(22)]
    clouds = (
        (90, 215, 1.1),
        (262, 240, 0.7),
        (395, 150, 0.9),
        (545, 250, 0.6),
        (700, 200, 1.2),
        (190, 120, 0.7),
        (610, 95, 0.6),
    )
    rows = (
        # roofs, widths, darkness, share of windows lit
        ((268, 305), (14, 26), 0.3, 0),
        ((285, 335), (20, 34), 0.58, 0.16),
        ((335, 395), (28, 44), 0.8, 0.3),
        ((420, 485), (36, 56), 0.92, 0.33),
        ((510, 575), (46, 68), 1, 0.36),
    )
    return Picture(
        WIDTH,
        HEIGHT,
        patch(0, 0, WIDTH, HEIGHT, linear(*sky)),
        stars,
        moon(562, 226),
        [cloud(*spot, glow) for spot in clouds],
        searchlight(235, 14),
        searchlight(640, -18),
        [
            skyline(dice, roofs, widths, mix(glow, dark, depth), mix(glow, dark, depth * 0.75), lit)
            for roofs, widths, depth, lit in rows
        ],
    )


def city_blocks():
    """Streets from far above, repeating both ways: the background for machines with little memory."""
    dice, side = random.Random(4), 64

    def block(x, y):
        roof = mix("#583a92", "#38256c", dice.random())
        return (
            patch(x + 6, y + 6, 52, 52, "#2a1c58", 3),
            patch(x + 9, y + 9, 46, 46, roof, 2),
            windows(dice, x + 9, y + 8, 46, 42, GOLD, 0.3),
        )

    lanes = [
        stroke(f"M {k} 0 V 256 M 0 {k} H 256", GOLD, 0.6, stroke_dasharray="3 5", opacity=0.5)
        for k in range(0, 257, side)
    ]
    return Picture(
        256,
        256,
        patch(0, 0, 256, 256, "#1f1648"),
        lanes,
        [block(x, y) for x in range(0, 256, side) for y in range(0, 256, side)],
    )


def pictures():
    return {
        "background_800.png": panorama(DUSK_SKY, "#ee7ba6", "#38256c"),
        "background_studio.png": panorama(NIGHT_SKY, "#7a5fd0", "#1b1546"),
        "background_3g_city.png": city_blocks(),
    }
