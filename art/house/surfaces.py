"""Floors and wall coverings, each drawn flat as a pattern that repeats from tile to tile.

A floor is 40 points square. A wall is 50 wide and 76 high, with the floor at the bottom.
"""

import random

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, TEAL, VIOLET, WHITE, grey, light, mix, shade
from kit.svg import circle, ellipse, group, line, linear, path, place, polygon, star

from .materials import BRASS, CHARCOAL, LACQUER, MARBLE, NEON, OAK, ORANGE, SLATE, TEAK, WALNUT
from .materials import blot, bolt, dot, heart, patch, polar, quavers, sparkle, stroke, veins

FLOOR_SIDE = 40
WALL_WIDTH, WALL_HEIGHT = 50, 76


def carpet():
    dice = random.Random(1)
    tufts = (
        stroke(
            f"M {x + dice.uniform(0, 3):.1f} {y + dice.uniform(0, 3):.1f} l 0.9 0.9", grey(dice.choice((0.8, 1))), 0.8
        )
        for x in range(0, 40, 4)
        for y in range(0, 40, 4)
    )
    return grey(0.9), [stroke("M 13 13 H 27 V 27 H 13 Z", grey(0.84), 1.6), *tufts]


def oak_boards():
    def board(row, joint, tone):
        y = row * 10
        return (
            patch(0, y, 40, 10, mix(OAK, CREAM, tone)),
            stroke(
                f"M {joint + 4} {y + 3.5} q 6 -1.2 12 0 t 10 0 M {joint + 12} {y + 7} q 7 1 16 -0.3",
                TEAK,
                0.45,
                opacity=0.45,
            ),
            stroke(f"M 0 {y + 0.3} h 40 M {joint} {y + 0.3} v 9.7", mix(TEAK, WALNUT, 0.3), 0.55, opacity=0.8),
        )

    return OAK, [board(row, *cut) for row, cut in enumerate(((3, 0.04), (23, 0.2), (13, 0.1), (33, 0.26)))]


def diner_tiles():
    squares = [patch(x, x, 20, 20, CHARCOAL) for x in (0, 20)]
    shine = [stroke(f"M {x + 4} {x + 10} l 6 -6 M {x + 5} {x + 13} l 8 -8", SLATE, 0.8, opacity=0.6) for x in (0, 20)]
    return CREAM, squares + shine


def marble():
    joints = stroke("M 0 0 H 40 M 0 0 V 40", BRASS, 1)
    inset = polygon([(0, -5), (5, 0), (0, 5), (-5, 0)], TEAL, stroke=BRASS, width=0.9)
    return MARBLE, [place(veins(), x=20, y=20, scale=0.62), joints, inset]


def dance_floor():
    def lamp(x, y, colour):
        return (
            patch(x + 1, y + 1, 18, 18, colour, 2),
            patch(x + 4, y + 4, 12, 12, light(colour, 0.35), 3),
            dot(x + 10, y + 10, 3, light(colour, 0.75)),
        )

    return LACQUER, [lamp(0, 0, PINK), lamp(20, 0, TEAL), lamp(0, 20, GOLD), lamp(20, 20, VIOLET)]


def band(top, height, fill, **style):
    """Right across the wall, and a little beyond, so that neighbours overlap."""
    return patch(-1, top, WALL_WIDTH + 2, height, fill, **style)


def rail(top, height, fill):
    edges = (line([(-1, y), (WALL_WIDTH + 1, y)], width=0.6) for y in (top, top + height))
    return group(band(top, height, fill), edges)


def skirting(colour=CREAM):
    return rail(69.5, 6.2, colour)


def courses(width, height, colours, gap, radius, bottom=WALL_HEIGHT):
    """Bricks or tiles, every other row set over by half."""
    dice = random.Random(3)
    return [
        patch(
            (column + row % 2 / 2) * width, row * height + gap, width - gap, height - gap, dice.choice(colours), radius
        )
        for row in range(int(bottom / height))
        for column in range(round(WALL_WIDTH / width))
    ]


def fresh_paint():
    return grey(0.97), [band(48, 22, grey(0.87)), rail(46, 2.6, WHITE), skirting(WHITE)]


def mint_stripes():
    stripes = [patch(x, 0, 6.25, 76, "#a9ecdc") for x in (3, 15.5, 28, 40.5)]
    pinstripes = [patch(x, 0, 0.6, 76, CREAM, opacity=0.6) for x in (5.8, 18.3, 30.8, 43.3)]
    return "#8adccb", [stripes, pinstripes, skirting()]


def loft_brick():
    return "#e9c3ab", [courses(50 / 3, 7, ("#d9674f", "#c85548", "#e27b58", "#d05e4c"), 1, 0.8), skirting(CHARCOAL)]


def polka_dots():
    dots = [
        dot(6.25 + 25 * column + row % 2 * 12.5, 8 + 11 * row, 3.8, WHITE) for row in range(6) for column in range(2)
    ]
    return grey(0.8), [dots, skirting(WHITE)]


def wood_panelling():
    def raised(x, y, height):
        return (
            patch(x, y, 19, height, WALNUT, 0.6),
            patch(x + 1.2, y + 1.2, 17.2, height - 1.8, light(TEAK, 0.2)),
            patch(x + 3, y + 3, 13.4, height - 6, TEAK),
        )

    figure = [
        stroke(f"M {x + 7} 11 q -2 8 0 14 t 0 12 M {x + 12} 15 q 2 8 0 18", WALNUT, 0.45, opacity=0.5) for x in (3, 28)
    ]
    panels = [raised(x, y, height) for x in (3, 28) for y, height in ((5, 38), (52, 14))]
    return mix(TEAK, WALNUT, 0.3), [panels, figure, rail(46, 3, OAK), skirting(WALNUT)]


def cherry_blossom():
    def flower(x, y, size):
        petals = (dot(*polar(2, 72 * i), 1.6, WHITE) for i in range(5))
        return place(petals, dot(0, 0, 1.1, PINK), x=x, y=y, scale=size, rotate=x * 9)

    bough = stroke(
        "M 0 36 C 12 30 18 42 28 38 S 42 40 50 36 M 12 34 Q 16 22 25 16 M 34 38 Q 36 50 44 55 M 19 22 l -8 -8",
        WALNUT,
        1.2,
    )
    spots = (
        (25, 15, 1.2),
        (10, 13, 1),
        (17, 26, 0.8),
        (4, 35, 1.1),
        (27, 39, 1.2),
        (44, 55, 1.2),
        (36, 47, 0.8),
        (42, 35, 0.9),
    )
    fallen = [
        ellipse(x, y, 1.5, 0.9, PINK, stroke=None, opacity=0.6)
        for x, y in ((40, 12), (14, 52), (22, 61), (35, 24), (5, 60))
    ]
    return "#ffc3d6", [bough, [flower(*spot) for spot in spots], fallen, skirting()]


def metro_tiles():
    frieze = [
        polygon([(x, 24), (x + 4, 28), (x, 32), (x - 4, 28)], WHITE, stroke=None) for x in (6.25, 18.75, 31.25, 43.75)
    ]
    return grey(0.68), [
        courses(12.5, 7, (WHITE, grey(0.95), grey(0.91)), 0.8, 1),
        band(21.4, 13.8, grey(0.45)),
        frieze,
        skirting(grey(0.6)),
    ]


def acoustic_foam():
    def wedges(column, row):
        colour = VIOLET if (column + row) % 2 else light(CHARCOAL, 0.06)
        ridges = (
            (patch(x, -11.2, 2.3, 22.4, light(colour, 0.16)), patch(x + 2.3, -11.2, 2.2, 22.4, shade(colour, 0.35)))
            for x in (-11.2, -6.7, -2.2, 2.3, 6.8)
        )
        return place(ridges, x=12.5 + 25 * column, y=12 + 23 * row, rotate=90 * ((column + row) % 2))

    return INK, [[wedges(column, row) for column in range(2) for row in range(3)], skirting(OAK)]


def graffiti():
    swoosh = "M 0 40 C 10 18 20 24 24 38 S 42 62 50 40"
    return "#8f8aab", [
        courses(25, 10, ("#a6a1c0", "#9e99ba"), 0.8, 0.5),
        stroke("M 14 28 v 21 M 37 52 v 12 M 41 52 v 7", PINK, 1.6),
        [stroke(swoosh, colour, width) for colour, width in ((INK, 12), (PINK, 10))],
        place(stroke(swoosh, light(PINK, 0.6), 1.6), y=-2),
        place(star(0, 0, 10, GOLD, width=1), x=37, y=22, rotate=14),
        bolt(11, 56, 1.5, NEON),
        quavers(14, 11, 0.8, INK),
        heart(26, 61, 0.8, ORANGE),
        [dot(x, y, r, GREEN) for x, y, r in ((26, 12, 1.6), (29, 8, 0.9), (46, 8, 1.2), (3, 22, 1.3))],
        skirting(CHARCOAL),
    ]


def starry_night():
    dice = random.Random(8)
    return "#27246b", [
        band(0, 76, linear("#221f63", "#5a43b5")),
        [dot(dice.uniform(0, 50), dice.uniform(3, 60), dice.uniform(0.3, 0.7), CREAM) for _ in range(26)],
        stroke("M 6 38 L 14 30 L 24 35 L 31 27", light(BLUE), 0.4),
        [sparkle(x, y, 2.6, GOLD) for x, y in ((6, 38), (14, 30), (24, 35), (31, 27), (10, 10), (42, 45))],
        blot("M 39 7 A 7 7 0 1 0 45 17 A 5.6 5.6 0 0 1 39 7", GOLD),
        [dot(x, y, r, "#9682e0") for x, y, r in ((4, 68, 8), (17, 66, 9), (30, 69, 7), (42, 67, 8))],
        skirting(),
    ]


def neon_waves():
    def wave(y, swing, colour):
        outline = f"M 0 {y} q 12.5 {-swing} 25 0 t 25 0"
        layers = ((colour, 7, 0.14), (colour, 4, 0.25), (colour, 1.9, 1), (WHITE, 0.6, 1))
        return [stroke(outline, tone, width, opacity=opacity, stroke_linecap="butt") for tone, width, opacity in layers]

    return "#251a45", [
        courses(25, 10, ("#2f2255", "#33255c"), 0.8, 0.5),
        wave(18, 12, PINK),
        wave(35, 12, VIOLET),
        wave(52, 12, NEON),
        skirting(LACQUER),
    ]


def golden_fans():
    def fan(x, y):
        rays = (line([(0, 12.5), polar(12.5, angle)], BRASS, 0.5) for angle in range(210, 331, 30))
        return place(
            circle(0, 0, 12.5, "#155e63", stroke=GOLD, width=1),
            rays,
            circle(0, 0, 9.5, None, stroke=BRASS, width=0.35),
            x=x,
            y=y,
        )

    # Each row overlaps the one above, so every row runs on past both edges.
    rows = [fan(25 * column + row % 2 * 12.5, 12.5 * row) for row in range(7) for column in range(-1, 4)]
    return "#155e63", [rows, rail(0, 4, GOLD), skirting(GOLD), path("M 0 72.6 h 50", stroke=TEAK, width=0.5)]
