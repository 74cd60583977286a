"""The loading screen: an endless limousine on a boulevard, under a billboard."""

from kit.palette import CREAM, DUSK, GOLD, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import Picture, circle, clip, ellipse, line, linear, path, place, rect, star

from .props import CASE, NIGHT, STEEL, around, beam, cord, dot, gem_star, glow, lit, microphone, note, palm, patch
from .props import skyline, sparkle, stroke, twinkles, wash

# Sections follow each other 248 points apart while cruising and 263 apart when speeding off, so the 15 points
# at each joint are plain and opaque: they look the same whether they overlap or not.
SECTION = (263, 100)
PAINT = "#fdf1f4"
GLASS = linear("#33226b", "#8a48a8")
AXLE_HEIGHT = 68


def boulevard():
    lamp = [
        cord("M0 0V-84Q0-96 12-96", CASE, 2.4),
        glow(15, -90, 26, GOLD),
        path("M8-93Q15-103 22-93Z", CASE),
        path("M10-93Q15-85 20-93Z", CREAM, width=0.8),
        rect(-3.5, -14, 7, 14, lit(CASE), 2),
    ]
    return [
        patch(0, 0, 480, 210, linear("#33226b", (0.4, "#8440a0"), (0.72, "#ee6a9a"), "#ffc07a")),
        twinkles(1, 60, 0, 0, 480, 90),
        glow(428, 36, 40, CREAM, 0.4),
        wash("M430 20A16 16 0 1 0 444 42A14 14 0 0 1 430 20Z", CREAM),
        [beam(x, 200, angle, 230, 26, CREAM, 0.4) for x, angle in ((70, 168), (400, 196))],
        skyline(11, 205, 55, 115, "#a4529f"),
        skyline(12, 205, 30, 80, "#5d3890", GOLD),
        [place(palm(NIGHT), x=x, y=206, scale=s, flip=f) for x, s, f in ((22, 1.15, 0), (92, 0.85, 1), (458, 1.05, 1))],
        patch(0, 202, 480, 16, linear("#b99ad6", "#9678c0")),
        [
            [line([(x, 202), (x - 5, 216)], DUSK, 0.5), star(x + 17, 209, 4, GOLD, stroke=None)]
            for x in range(0, 480, 40)
        ],
        patch(0, 216, 480, 104, linear("#4b3a78", "#2c1f52")),
        rect(-2, 215, 484, 5, "#cdb8e4", width=0.9),
        [patch(x, 254, 36, 3, CREAM, 1.5, opacity=0.55) for x in range(10, 480, 70)],
        place(lamp, x=56, y=206),
        place(lamp, x=410, y=206, flip=True),
        rect(-2, 300, 484, 24, linear("#9678c0", "#6c529c")),
        patch(0, 300.6, 480, 4, "#cdb8e4"),
        [line([(x, 305), (x - 4, 320)], DUSK, 0.6) for x in range(20, 480, 48)],
        [cord(f"M{x} 126V206", shade(STEEL, 0.5), 6, stroke_linecap="butt") for x in (180, 300)],
        cord("M184 140L296 186M296 140L184 186", shade(STEEL, 0.6), 1.6),
    ]


def billboard():
    """It is drawn without blending, so it carries its own piece of the boulevard."""
    bulbs = [(x, y) for x in range(128, 353, 16) for y in (11, 125)]
    bulbs += [(x, 11 + 114 * i / 7) for x in (128, 352) for i in range(1, 7)]
    board = [
        rect(122, 5, 236, 126, lit(PINK), 9, width=1.6),
        rect(134, 17, 212, 102, linear(WHITE, CREAM), 4),
        [[glow(x, y, 7, GOLD, 0.9), circle(x, y, 2.5, CREAM, width=0.6)] for x, y in bulbs],
        [
            place(note(colour, double), x=x, y=106, scale=0.6, opacity=0.4)
            for x, colour, double in ((147, TEAL, True), (334, PINK, False))
        ],
        gem_star(240, 128, 13),
    ]
    return Picture(250, 176, place(boulevard(), board, x=-115, y=-2))


def bodywork(outline, *details):
    """The paint, trim and sill that run the whole length of the car."""
    bands = (
        (0, 100, PAINT),
        (42, 4, WHITE),
        (64, 30, shade(PAINT, 0.1)),
        (74, 20, shade(PAINT, 0.24)),
        (52, 4, PINK),
        (57, 1.5, GOLD),
        (79, 5, shade(STEEL, 0.5)),
    )
    paint = [patch(-10, y, 290, h, colour) for y, h, colour in bands]
    return [clip(path(outline, WHITE), paint, details), stroke(outline, width=1.6)]


def window(d, *inside):
    glint = stroke("M30 50L60 0M42 50L72 0M150 50L180 0M205 50L235 0", WHITE, 5, opacity=0.13)
    return [wash(d, GLASS), clip(path(d, WHITE), inside, glint), stroke(d, width=1.3)]


def door(x):
    return [line([(x, 12), (x, 79)], shade(PAINT, 0.55), 0.8), rect(x - 18, 45.5, 12, 3.2, GOLD, 1.6, width=0.7)]


def arch(x):
    return [circle(x, AXLE_HEIGHT, 32, WHITE, width=0.9), dot(x, AXLE_HEIGHT, 29, INK)]


def bonnet():
    skin = "#f0b98c"
    chauffeur = [
        ellipse(156, 40, 3, 9, None, stroke=STEEL, width=2),
        rect(172, 36, 26, 14, CASE, 6),
        circle(184, 28, 10, skin, width=0.9),
        path("M175 24H186V28Q181 31 177 28Z", INK, width=0.6),
        stroke("M177 33Q180 35 183 33", width=0.9),
        path("M168 23L175 20L174 14Q186 11 196 16L194 23Z", TEAL, width=0.9),
        dot(179, 18, 1.5, GOLD),
    ]
    return Picture(
        *SECTION,
        gem_star(24, 35, 6, width=0.8),
        bodywork(
            "M280 8H170Q156 8 148 16L126 38Q50 38 20 43Q9 45 8 58V84H280Z",
            window("M136 40L155 19Q160 14 170 14H208V40Z", chauffeur),
            window("M220 14H246V40H220Z"),
            door(214),
            arch(82),
            rect(4, 58, 12, 16, STEEL, 2, width=0.8),
            stroke("M6 62H15M6 66H15M6 70H15", width=0.7),
        ),
        ellipse(15, 51, 6, 5, light(GOLD, 0.6)),
        rect(2, 73, 36, 9, lit(STEEL), 4.5),
        path("M134 42Q132 33 141 34Q145 41 134 42Z", PINK, width=0.9),
    )


def saloon():
    guest = "#241650"
    party = [
        [[glow(x, 17, 7, GOLD), dot(x, 17, 1.2, CREAM)] for x in range(24, 246, 12)],
        [[dot(x, 29, 7, guest), patch(x - 11, 35, 22, 10, guest, 5)] for x in (44, 112, 152, 218)],
        dot(38, 22, 4, guest),
        wash("M146 24L153 12L158 25Z", TEAL),
        stroke("M52 38L62 31M120 38L126 28M210 38L202 32", guest, 3),
        wash("M60 22H68L64.6 28V33H63.400V28Z", GOLD),
        place(microphone(), x=201, y=25, scale=0.4),
        sparkle(133, 24, 4, PINK),
    ]
    return Picture(
        *SECTION,
        bodywork(
            "M-10 8H280V84H-10Z",
            [window(f"M{x + 4} 14h60q4 0 4 4v18q0 4-4 4h-60q-4 0-4-4v-18q0-4 4-4Z", party) for x in (19, 97, 175)],
            door(92),
            door(170),
            gem_star(131, 57, 10, width=0.9),
        ),
    )


def boot():
    return Picture(
        *SECTION,
        cord("M214 40L222 12", STEEL, 0.6),
        path("M222 11L244 17L219 23Z", lit(VIOLET), width=0.9),
        bodywork(
            "M-10 8H118Q134 8 144 18L164 38Q214 39 240 36Q248 37 248 50V84H-10Z",
            window("M19 14H80V40H19Z"),
            window("M92 14H116Q128 14 136 22L152 38V40H92Z", star(112, 27, 8, GOLD, stroke=None)),
            door(86),
            arch(125),
            rect(238, 44, 14, 17, lit(RED), 4),
        ),
        rect(232, 82, 22, 4, STEEL, 2, width=0.9),
        rect(216, 72, 38, 9, lit(STEEL), 4.5),
    )


def wheel():
    return Picture(
        54,
        54,
        circle(27, 27, 26, CASE),
        [dot(x, y, 0.9, INK) for x, y in around(27, 27, 23.5, 24)],
        circle(27, 27, 20, CREAM, width=0.8),
        circle(27, 27, 15.5, shade(VIOLET, 0.5), width=0.9),
        gem_star(27, 27, 15, width=0.8, inner=0.42),
        circle(27, 27, 3.4, PINK, width=0.8),
    )


def pictures():
    return {
        "loading_background.png": Picture(480, 320, boulevard()),
        "bilboard.png": billboard(),
        "limo_1.png": bonnet(),
        "limo_2.png": saloon(),
        "limo_3.png": boot(),
        "limo_wheel.png": wheel(),
    }
