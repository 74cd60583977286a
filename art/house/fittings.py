"""Doors, windows and what hangs on the wall, each drawn flat on a stretch of wall 50 points wide and 76 high."""

import random

from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import circle, clip, ellipse, line, linear, path, place, polygon, rect, star

from .materials import BRASS, CHARCOAL, CRIMSON, FINE, GLASS, LACQUER, LAMPLIGHT, NEON, OAK, ORANGE, SLATE, STEEL, TEAK
from .materials import badge, bolt, dot, panel, patch, polar, quavers, sparkle, spread, stroke, vinyl


def view(shape, horizon):
    """The city at dusk, seen through a pane of the given shape."""
    dice = random.Random(horizon)
    towers = [(x, horizon - dice.uniform(4, 15)) for x in range(2, 48, 7)]
    return clip(
        shape,
        patch(0, horizon - 42, 50, 60, linear((0, DUSK), (0.3, VIOLET), (0.5, PINK), (0.68, GOLD))),
        dot(31, horizon - 13, 4.5, LAMPLIGHT),
        [patch(x, top, 6.4, 40, "#583a92") for x, top in towers],
        [
            patch(x + dx, top + dy, 1.2, 1.6, GOLD)
            for x, top in towers
            for dx in (1.2, 3.8)
            for dy in (2, 5.5, 9, 12.5)
            if dice.random() < 0.6
        ],
        stroke(f"M 10 {horizon - 12} l 16 -20 M 14 {horizon - 11} l 14 -17", WHITE, 1.3, opacity=0.35),
    )


def pane(x, y, width, height, frame):
    glass = rect(x, y, width, height, None, width=0.6)
    return [
        rect(x - 2.5, y - 2.5, width + 5, height + 5, frame, 1, width=1),
        view(rect(x, y, width, height, WHITE), y + height - 2),
        glass,
    ]


def curtained_window():
    curtain = (
        path("M -20 11 H -6 Q -7 28 -15 37 Q -11 45 -12 55 H -20 Z", PINK, width=0.9)
        + stroke("M -16 13 v 20 M -11 13 q 0 12 -5 22 M -16.5 41 v 12", shade(PINK), 0.7)
        + panel(-17.2, 37.5, 6, 2.4, GOLD)
    )
    return [
        pane(12, 16, 26, 32, CREAM),
        panel(25, 32, 1.8, 32, CREAM, 0),
        panel(25, 31, 26, 1.8, CREAM, 0),
        rect(8, 49.5, 34, 3, CREAM, 1, width=0.9),
        [place(curtain, x=25, flip=flip) for flip in (False, True)],
        rect(4.5, 9.4, 41, 2.2, BRASS, 1.1, width=0.8),
    ]


def porthole():
    return [
        circle(25, 31, 17, BRASS, width=1),
        stroke("M 11.5 25 A 15 15 0 0 1 21 16.6", CREAM, 1.2),
        view(circle(25, 31, 12, WHITE), 42),
        circle(25, 31, 12, None, width=0.8),
        [place(circle(*polar(14.5, angle), 0.9, TEAK, width=0.3), x=25, y=31) for angle in range(0, 360, 45)],
    ]


def window_with_blind():
    blooms = [
        circle(x, 47 - i % 2 * 2, 2.1, colour, width=FINE) + dot(x, 47 - i % 2 * 2, 0.7, CREAM)
        for i, (x, colour) in enumerate(zip(range(13, 40, 6), (PINK, GOLD, RED, VIOLET, ORANGE)))
    ]
    return [
        pane(10, 14, 30, 36, WHITE),
        [panel(25, 15 + 3 * i, 32, 3, light(TEAL, 0.15 + i % 2 * 0.25), 0.6) for i in range(5)],
        rect(7, 10, 36, 4, TEAL, 1, width=0.9),
        line([(38, 14), (38, 36)], CREAM, 0.6),
        circle(38, 37, 1.2, GOLD, width=0.4),
        [circle(x, 50, 3.4, GREEN, width=FINE) for x in range(12, 42, 5)],
        blooms,
        path("M 7 51 H 43 L 41 58 H 9 Z", OAK, width=0.9),
        line([(10, 54.5), (40, 54.5)], TEAK, FINE),
    ]


def stained_glass():
    arch = "M 12 56 V 26 Q 12 14 25 9 Q 38 14 38 26 V 56 Z"
    colours = (PINK, BLUE, ORANGE, TEAL, VIOLET, GREEN) * 2
    rays = [
        polygon([(0, 0), polar(40, 30 * i), polar(40, 30 * i + 30)], colour, width=0.7)
        for i, colour in enumerate(colours)
    ]
    return [
        path("M 8.5 59 V 26 Q 8.5 11.5 25 5.5 Q 41.5 11.5 41.5 26 V 59 Z", STEEL, width=1),
        clip(
            path(arch, WHITE),
            place(
                rays,
                circle(0, 0, 17, WHITE, width=0.7, fill_opacity=0.25),
                circle(0, 0, 10, LAMPLIGHT, width=0.7),
                x=25,
                y=31,
            ),
        ),
        star(25, 31, 9, GOLD, width=0.8),
        path(arch, width=0.9),
        rect(6.5, 57.5, 37, 3.4, STEEL, 1, width=0.9),
    ]


def skyline_window():
    return [
        pane(7.5, 9, 35, 55, CHARCOAL),
        [sparkle(x, y, 1.6) for x, y in ((14, 16), (33, 13), (37, 26), (20, 27))],
        panel(25, 36.5, 1.4, 55, CHARCOAL, 0),
        panel(25, 21, 35, 1.2, CHARCOAL, 0),
        [panel(25 + x, 42, 1, 6, BRASS) for x in (-2.4, 2.4)],
    ]


def doorway(frame, leaf):
    return [rect(6.5, 8, 37, 67, frame, 1.2, width=1), rect(10, 11.5, 30, 63.5, leaf, width=0.8)]


def panel_door():
    def moulding(x, y, height):
        return panel(x, y, 9.5, height, shade(CRIMSON, 0.2)) + patch(
            x - 3, y - height / 2 + 1.8, 6, height - 3.6, light(CRIMSON, 0.15), 0.5
        )

    panels = [moulding(x, y, height) for x in (18.5, 31) for y, height in ((28, 25), (60, 21))]
    return [doorway(CREAM, "#dc4570"), panels, circle(36, 45, 2.2, GOLD, width=0.6), dot(35.4, 44.3, 0.7, WHITE)]


def stage_door():
    bulbs = [(x, y) for x in (8.2, 41.8) for y in range(18, 72, 9)] + [(25 + x, 9.7) for x in spread(5, 8.4)]
    return [
        doorway(CHARCOAL, VIOLET),
        [circle(x, y, 1.7, LAMPLIGHT, width=0.4) for x, y in bulbs],
        star(25, 28, 10.5, GOLD, width=0.8),
        star(25, 28, 5, LAMPLIGHT, stroke=None),
        panel(25, 47, 25, 3, STEEL, 1.5),
        panel(25, 69, 26, 7, BRASS),
    ]


def padded_door():
    quilting = [
        line([(10, y), (40, y + 45 * way)], shade(TEAL, 0.4), 0.6) for y in range(-34, 125, 15) for way in (1, -1)
    ]
    studs = [circle(15 + 10 * column, 18.5 + 15 * row, 1, GOLD, width=0.3) for column in range(3) for row in range(4)]
    return [
        doorway(OAK, TEAL),
        clip(rect(10.4, 12, 29.2, 62.6, WHITE), quilting, studs),
        circle(25, 27, 8.5, STEEL, width=0.8),
        circle(25, 27, 6, GLASS, width=0.6),
        stroke("M 21.5 28 l 4.5 -5 M 24 30 l 4 -4.4", WHITE, 0.9),
        panel(36, 48, 2.4, 12, STEEL, 1.2),
        rect(19, 3.4, 12, 4.6, RED, 2, width=0.8),
    ]


def private_lift():
    rays = [line([(25, 52), (25 + x, 19)], TEAK, 0.6) for x in spread(6, 5.6)]
    return [
        rect(5.5, 15, 39, 60, LACQUER, 1, width=1),
        path("M 13 15 A 12 11 0 0 1 37 15 Z", BRASS, width=1),
        path("M 16.5 14 A 8.5 7.5 0 0 1 33.5 14 Z", CREAM, width=FINE),
        line([(25, 13.5), (29.5, 9.5)], RED, 1),
        rect(10, 19, 30, 56, linear(LAMPLIGHT, GOLD, "#e0962a", end=(1, 1)), width=0.8),
        rays,
        stroke("M 10 62 l 15 -7 l 15 7 M 10 67 l 15 -7 l 15 7", TEAK, 0.8),
        badge(25, 47, 7, CREAM),
        line([(25, 19), (25, 75)], width=0.7),
        [circle(42.3, y, 1.1, colour, width=0.3) for y, colour in ((44, NEON), (48, CREAM))],
    ]


def star_poster():
    sheet = rect(11, 15, 28, 38, linear(VIOLET, PINK), 0.5, width=0.9)
    rays = [
        polygon([(0, 0), polar(40, angle), polar(40, angle + 15)], WHITE, stroke=None, opacity=0.18)
        for angle in range(0, 360, 30)
    ]
    return [
        sheet,
        clip(sheet, place(rays, x=25, y=30)),
        star(25, 30, 10.5, GOLD, width=0.8),
        stroke("M 16 44.5 h 18 M 19 48.5 h 12", CREAM, 1.6),
        [circle(x, 17.4, 0.9, TEAL, width=0.3) for x in (13.4, 36.6)],
    ]


def gig_poster():
    guitar = (
        panel(0, -9, 2.4, 18, CREAM),
        panel(0, -18, 4, 5, INK),
        path("M 0 -4 Q 6 -6 5 1 Q 9 10 0 10 Q -9 10 -5 1 Q -6 -6 0 -4", RED, width=0.7),
        dot(0, 1.5, 2, INK),
        line([(-2, 6), (2, 6)], CREAM, 1),
    )
    return [
        rect(10, 12, 30, 44, GOLD, 0.5, width=0.9),
        dot(25, 30, 12, ORANGE),
        place(guitar, x=22.5, y=34, rotate=26),
        bolt(15.5, 20, 0.7, WHITE),
        patch(10.5, 46.5, 29, 9, INK),
        stroke("M 14 49.5 h 9 m 3 0 h 10 M 17 52.8 h 16", CREAM, 1.2),
    ]


def wall_clock():
    marks = [line([polar(8.2, angle), polar(9.8, angle)], width=0.8) for angle in range(0, 360, 30)]
    rays = [
        line([polar(12, angle), polar(16, angle)], width=0.9)
        + circle(*polar(17, angle), 1.9, (GOLD, PINK)[angle // 30 % 2], width=0.6)
        for angle in range(0, 360, 30)
    ]
    hands = stroke("M -4 -3 L 0 0 L 5.6 -4.6", INK, 1.2) + dot(0, 0, 1.3, RED)
    return place(
        rays, circle(0, 0, 13, TEAL, width=0.9), circle(0, 0, 10.6, CREAM, width=FINE), marks, hands, x=25, y=29
    )


def gold_record():
    return [
        rect(9, 13, 32, 42, BRASS, 1, width=1),
        panel(25, 34, 27, 37, LACQUER, 0),
        vinyl(25, 29.5, 11.4, RED, GOLD),
        panel(25, 47, 16, 5, GOLD),
        line([(20, 47), (30, 47)], TEAK, 0.8),
        sparkle(33, 21, 3.4),
    ]


def neon_note():
    return [
        rect(7, 13, 36, 38, LACQUER, 6, width=1),
        [
            rect(10.5, 16.5, 29, 31, None, 4, stroke=NEON, width=width, opacity=opacity)
            for width, opacity in ((4, 0.25), (1.2, 1))
        ],
        ellipse(25, 32, 12, 13, PINK, stroke=None, opacity=0.16),
        dot(25, 32, 9, PINK, opacity=0.16),
        quavers(25.3, 32, 1.4, light(PINK, 0.2)),
        stroke("M 21.4 38 V 25.4 L 34 22.8 V 35", WHITE, 0.5),
        dot(17.6, 39.2, 1.2, WHITE),
        dot(30.2, 36.4, 1.2, WHITE),
        sparkle(15.5, 22.5, 2.8, GOLD),
        [dot(x, y, 0.7, SLATE) for x in (9.6, 40.4) for y in (15.6, 48.4)],
    ]
