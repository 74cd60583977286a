"""What the house's things are made of, and the small drawings that recur on them."""

import math

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, TEAL, VIOLET, WHITE, light, shade
from kit.svg import circle, ellipse, group, line, path, place, rect, star

OAK = "#e3a562"
TEAK = "#c4763c"
WALNUT = "#8c4a34"
CARDBOARD = "#dca463"
CHARCOAL = "#463a60"
LACQUER = "#382c50"
STEEL = "#cfcbe2"
SLATE = "#8d86ad"
BRASS = "#f7b733"
ORANGE = "#ff8a47"
TERRACOTTA = "#ee7b52"
CRIMSON = "#c92f55"
LEAF = "#2f9e5b"
SOIL = "#5a3632"
GLASS = "#8fe3f5"
NEON = "#6ff7ea"
LAMPLIGHT = "#ffe9a3"
MARBLE = "#f5eff8"
BRIGHTS = (PINK, GOLD, TEAL, VIOLET, BLUE, ORANGE, GREEN)

FINE = 0.5  # the width of a line drawn on a model


def dot(x, y, radius, fill, **style):
    return circle(x, y, radius, fill, stroke=None, **style)


def patch(x, y, width, height, fill, radius=0, **style):
    """A rectangle without an outline."""
    return rect(x, y, width, height, fill, radius, stroke=None, **style)


def panel(x, y, width, height, fill, radius=0.8):
    """A finely outlined rectangle, given by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, fill, radius, width=FINE)


def stroke(outline, colour, width=FINE, **style):
    return path(outline, stroke=colour, width=width, **style)


def blot(outline, fill, **style):
    return path(outline, fill, stroke=None, **style)


def badge(x, y, radius, fill):
    return star(x, y, radius, fill, width=FINE)


def sparkle(x, y, radius, fill=WHITE, **style):
    return star(x, y, radius, fill, points=4, inner=0.28, stroke=None, **style)


def spread(count, pitch):
    """Positions in a row, centred on nothing."""
    return [(i - (count - 1) / 2) * pitch for i in range(count)]


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def grain(width, height, colour):
    """Wood grain for a face, running across it."""
    lines = (
        stroke(
            f"M {-width / 2 + i * 7 % 11} {y} q {width / 6} {i % 3 - 1} {width / 3} 0 t {width / 3.4} 0", colour, 0.45
        )
        for i, y in enumerate(spread(int(height / 4), 4))
    )
    return group(lines, opacity=0.45)


def knobs(count, pitch, y, colour=CREAM, x=0, radius=1.2):
    return group(circle(x + offset, y, radius, colour, width=0.4) for offset in spread(count, pitch))


def loudspeaker(x, y, radius, rim=STEEL):
    return group(
        circle(x, y, radius, rim, width=FINE),
        circle(x, y, radius * 0.8, INK, width=FINE),
        dot(x, y, radius * 0.62, CHARCOAL),
        circle(x, y, radius * 0.3, rim, width=FINE),
        dot(x - radius * 0.1, y - radius * 0.1, radius * 0.1, WHITE),
    )


def piano_keys(width, depth, count):
    pitch, left, top = width / count, -width / 2, -depth / 2
    gaps = (line([(left + i * pitch, top), (left + i * pitch, -top)], SLATE, 0.4) for i in range(1, count))
    sharps = (i for i in range(1, count) if i % 7 not in (0, 3))
    return group(gaps, (patch(left + (i - 0.32) * pitch, top, pitch * 0.64, depth * 0.6, INK) for i in sharps))


def vinyl(x, y, radius, label, colour=INK):
    grooves = (circle(x, y, radius * r, None, stroke=light(colour, 0.3), width=0.35) for r in (0.55, 0.7, 0.85))
    shine = blot(
        f"M {x} {y} l {-radius * 0.85} {-radius * 0.45} l {radius * 0.4} {-radius * 0.4} Z", WHITE, opacity=0.3
    )
    return group(
        circle(x, y, radius, colour, width=FINE), grooves, shine, dot(x, y, radius * 0.36, label), dot(x, y, 0.6, INK)
    )


def quavers(x, y, scale, colour):
    """Two beamed notes, about 14 points tall before scaling."""
    heads = (ellipse(*centre, 2.8, 2.2, colour, stroke=None) for centre in ((-5, 5.5), (4, 3.5)))
    stems = stroke("M -2.8 5 V -5 L 6.2 -7 V 3 M -2.8 -3.6 L 6.2 -5.6", colour, 1.4)
    return place(heads, stems, x=x, y=y, scale=scale)


def bolt(x, y, scale, colour):
    return place(
        path("M 1.5 -6 L -3.5 1 H -0.5 L -1.5 6 L 3.5 -1.5 H 0.5 Z", colour, width=FINE / scale), x=x, y=y, scale=scale
    )


def heart(x, y, scale, colour):
    return place(blot("M 0 4 C -8 -1 -3 -7 0 -2.5 C 3 -7 8 -1 0 4", colour), x=x, y=y, scale=scale)


def veins(colour=MARBLE):
    """Marbling, for a face up to 60 points square."""
    cracks = (
        "M -30 -14 l 12 4 l 7 9 l 13 2 l 9 10 l 19 4",
        "M -11 -1 l -3 11 l 6 9 l -2 11",
        "M 4 -30 l 3 12 l 11 6 l 4 8",
    )
    return group(
        (stroke(crack, shade(colour, 0.3), width) for crack, width in zip(cracks, (0.8, 0.5, 0.6))), opacity=0.6
    )
