"""Watches and bracelets, drawn large about their centre for the wardrobe and shrunk onto the wrist."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey, shade
from kit.svg import circle, path, place, polygon, rect, star

from .body import FRONT
from .drawing import CHARCOAL, CLOTH, LEATHER, SILVER, TRIM, cord, crease, dot, flat, flower, heart, oval, solid
from .drawing import sparkle, stroke

WRIST_SCALE = 0.2


def _sag(x):
    """How far the front of a band hangs below its sides."""
    return 6 * (1 - (x / 19) ** 2) ** 0.5


def _around(y=0):
    return f"M-19 {y - 4}a19 6 0 0 0 38 0"


def strap(colour, height, *details):
    top = -4 - height / 2
    inside = path(oval(0, top, 19, 6), shade(colour, 0.5), width=2.2)
    return [
        inside,
        solid(f"M-19 {top}a19 6 0 0 0 38 0v{height}a19 6 0 0 1 -38 0Z", colour, details, depth=3, contour=1.2),
    ]


def dial(bezel, face, hands=INK, radius=11):
    ticks = stroke("M0 -7v1.4M0 7v-1.4M-7 0h1.4M7 0h-1.4", hands, 1)
    case = [rect(radius - 1, -2, 3.4, 4, bezel, 1), solid(oval(0, 0, radius), bezel, contour=1.3)]
    return place(case, circle(0, 0, 8, face, width=0.9), ticks, stroke("M-3 -3L0 0L4.4 -3.6", hands, 1.3), y=2)


def on_wrist(shapes):
    x, y = FRONT.near.at(0.9)
    return place(path("M-20 -8H20V8H-20Z", INK, width=3), shapes, x=x, y=y, scale=WRIST_SCALE, rotate=27)


def sweatband():
    return strap(CLOTH, 18, stroke(_around(-3), grey(0.45), 2.4), stroke(_around(3), grey(0.45), 2.4))


def friendship_bracelet():
    colours = (PINK, GOLD, TEAL, VIOLET)
    weave = [stroke(f"M{x} {_sag(x) - 9:.1f}l3 5l-3 5", colours[i % 4], 3) for i, x in enumerate(range(-19, 19, 3))]
    return [cord("M14 3q5 6 2 13M14 3q8 3 9 10", PINK, 1.6), strap(CREAM, 9, weave)]


def plastic_watch():
    return [strap(CLOTH, 10, [dot(x, -1, 1, grey(0.4)) for x in (-16, -13)]), dial(grey(0.84), WHITE)]


def beads():
    far = [circle(x, -4 - _sag(x), 4, TRIM) for x in (-13, 13, -4.6, 4.6)]
    near = [solid(oval(x, _sag(x) - 3, 4.4), CLOTH, contour=1.2) for x in (-18, 18, -13, 13, -4.6, 4.6)]
    return [far, near]


def digital_watch():
    digits = stroke("M-5.4 -1v6M-2.6 -1h2.6v3h-2.6v3h2.6M3 -1h2.8v6h-2.8Z", INK, 0.9)
    return [
        strap(CHARCOAL, 12),
        rect(-11, -7.4, 22, 19, CHARCOAL, 4, width=1.6),
        rect(-8, -3.4, 16, 10.6, "#b6f0b0", 1.4, width=0.7),
        digits,
        stroke("M-6 -5.4H6", RED, 1),
    ]


def leather_watch():
    stitches = [stroke(_around(y), CREAM, 0.7, stroke_dasharray="1.6 1.8") for y in (-3.4, 3.4)]
    return [strap(LEATHER, 11, stitches), dial(SILVER, CREAM)]


def studded_cuff():
    return [
        strap(CHARCOAL, 17),
        [
            polygon(
                [(x - 3.4, _sag(x) - 3), (x * 1.2, _sag(x) - 10), (x + 3.4, _sag(x) - 3), (x, _sag(x) + 1)],
                SILVER,
                width=0.8,
            )
            for x in (-15, -5.4, 5.4, 15)
        ],
    ]


def flower_corsage():
    leaves = [place(path("M0 0Q8 -8 18 0Q8 7 0 0Z", GREEN), crease("M3 0H15"), rotate=turn, y=2) for turn in (25, 160)]
    return [
        strap(CREAM, 7),
        leaves,
        flower(0, 1, 13.4, INK, INK),
        flower(0, 1, 12, PINK, PINK),
        flower(0, 1, 6.6, "#ffd3e2", GOLD),
    ]


def bangles():
    return [
        place(stroke(oval(0, 0, 18, 6), INK, 5.6), stroke(oval(0, 0, 18, 6), colour, 3.4), y=y, rotate=turn)
        for colour, y, turn in ((GOLD, 5, 4), (TEAL, -1, -5), (PINK, -7, 3))
    ]


def diver_watch():
    marks = stroke(oval(0, 2, 10.8), WHITE, 1.6, stroke_dasharray=".9 4.75", stroke_linecap="butt")
    return [strap("#ff8a3c", 13, crease("M-16 -9V9M16 -9V9", 1.2)), dial(BLUE, "#1c2a5e", WHITE, 13), marks]


def charm_bracelet():
    links = [
        stroke(oval(0, -4, 18, 6), colour, width, stroke_dasharray="2.4 3.6")
        for colour, width in ((INK, 5), (SILVER, 3))
    ]
    return [
        links,
        stroke("M-13 0v6M0 2v6M13 0v6"),
        heart(-13, 9, 5, RED, width=1),
        star(0, 12, 6.4, GOLD),
        circle(13, 9, 4, TEAL),
    ]


def smart_watch():
    pulse = stroke("M-6 3h3l2 -6l2.6 9l1.6 -3h3", WHITE, 1.2)
    return [
        strap(CLOTH, 13),
        rect(-10.6, -10, 21.2, 24, TRIM, 6, width=1.6),
        rect(-8.2, -7.6, 16.4, 19.2, grey(0.16), 4, stroke=None),
        pulse,
    ]


def gold_watch():
    links = crease("M-16 -9V9M-13 -9V9M13 -9V9M16 -9V9" + _around(), 0.9)
    return [strap(GOLD, 13, links), dial(GOLD, "#1f6e52", GOLD, 12), sparkle(10, -8, 5.4)]


def diamond_watch():
    stones = [
        place(polygon([(0, -14.6), (2.8, -11.4), (0, -8.4), (-2.8, -11.4)], "#c9f3ff", width=0.6), rotate=30 * i, y=2)
        for i in range(12)
    ]
    pave = flat([oval(x, _sag(x) - 4 + y, 1.3) for x in (-17, -14, 14, 17) for y in (-3, 2)], WHITE)
    return [strap(SILVER, 13, pave), dial(WHITE, VIOLET, WHITE, 12), stones, sparkle(-12, -9, 6), sparkle(14, 12, 4.4)]
