"""The eight poster designs.

The game writes a name and a date on the header, stands the star in the middle and writes their fame level on the sash.
The frame that the game lays over a design is only its tape, so that it hides no part of the star.
"""

from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import Picture, circle, clip, ellipse, line, linear, path, place, rect, star

from . import idols
from .props import NIGHT, STEEL, around, beam, bolt, confetti, cord, curtain, dot, gem_star, glow, guitar, heart, inset
from .props import lit, note, palm, patch, rays, record, skyline, solid, sparkle, speaker, stroke, tape, twinkles, wash

SIZE = (132, 180)
PAPER = (11, 3, 110, 174)
THUMBNAIL_SCALE = 0.53


def ground(paint):
    return patch(0, 0, *SIZE, paint)


def superstar():
    return [
        ground(linear(GOLD, "#ff8a4a")),
        rays(66, 104, 14, CREAM, opacity=0.4),
        star(66, 104, 62, PINK, width=1.6),
        star(66, 104, 50, light(PINK), stroke=CREAM, stroke_dasharray="0.1 5", width=2.4),
        [gem_star(x, y, r, CREAM, 0.8) for x, y, r in ((25, 61, 8), (108, 60, 7), (21, 126, 6))],
    ]


def rock():
    flames = "M5 180V118Q16 128 15 106Q30 118 28 136Q38 128 38 114Q52 130 66 140Q84 130 92 108Q98 122 102 128Q104 108 116 98Q114 116 127 116V180Z"
    return [
        ground(linear(INK, "#7a1f4a")),
        glow(66, 120, 80, RED),
        place(guitar(RED), x=40, y=122, rotate=48, scale=0.98),
        place(guitar(BLUE), x=92, y=122, rotate=-48, scale=0.98),
        path(flames, linear(GOLD, RED)),
        place(wash(flames, light(GOLD)), y=24),
        [place(bolt(GOLD), x=x, y=92, scale=0.9, flip=x > 66) for x in (21, 111)],
    ]


def disco():
    facets = [
        patch(x, y, 5.2, 5.2, (WHITE, STEEL, light(TEAL), STEEL, light(PINK))[(x * 7 + y * 3) // 6 % 5])
        for x in range(12, 54, 6)
        for y in range(48, 90, 6)
    ]
    tiles = [
        path(
            f"M{66 + i * a} {y}h{a}L{66 + (i + 1) * b} {y + h}h{-b}Z",
            (PINK, GOLD, TEAL, CREAM)[(i + 2 * row) % 4],
            width=0.7,
        )
        for row, (y, h, a, b) in enumerate(((128, 12, 14, 17), (140, 16, 17, 21), (156, 22, 21, 26)))
        for i in range(-4, 4)
    ]
    return [
        ground(linear(VIOLET, DUSK)),
        [
            beam(31, 67, angle, 130, 14, colour, 0.9)
            for angle, colour in ((-80, GOLD), (-55, PINK), (-28, TEAL), (0, GOLD))
        ],
        tiles,
        line([(31, 40), (31, 52)], STEEL),
        solid("M15 67A16 16 0 1 1 47 67A16 16 0 1 1 15 67Z", shade(STEEL, 0.5), facets),
        twinkles(5, 16, 14, 50, 104, 72),
        sparkle(22, 58, 7, WHITE),
    ]


def sunset():
    return [
        ground(linear(VIOLET, (0.4, PINK), (0.7, GOLD))),
        dot(66, 106, 44, linear(CREAM, GOLD)),
        [patch(0, y, 132, h, mix(PINK, GOLD, (y - 72) / 54)) for y, h in ((96, 1.5), (105, 2.5), (115, 3.5))],
        patch(0, 126, 132, 54, linear(TEAL, BLUE)),
        stroke("M40 131H92M50 137H84M14 140H30M100 134H118", CREAM, 1.6),
        path("M0 150Q30 140 60 150T132 148V180H0Z", light(GOLD), stroke=WHITE, width=2.5),
        place(palm(NIGHT), x=14, y=160, scale=0.8),
        place(palm(NIGHT), x=118, y=150, scale=0.62, flip=True),
    ]


def gold_record():
    keys = [rect(x, 142, 10, 40, CREAM, width=0.7) for x in range(6, 130, 10)]
    sharps = [patch(x + 7, 142, 6, 19, INK, 1) for i, x in enumerate(range(6, 130, 10)) if i % 7 not in (2, 6)]
    return [
        ground(linear(TEAL, shade(TEAL, 0.55))),
        [dot(x + y % 20 / 2, y, 1.6, CREAM, opacity=0.25) for x in range(10, 130, 10) for y in range(40, 150, 10)],
        record(66, 98, 49, PINK, GOLD),
        keys,
        sharps,
        place(note(CREAM), x=20, y=61, rotate=-14, scale=0.8),
        place(note(PINK, double=True), x=109, y=62, rotate=10, scale=0.8),
    ]


def sweetheart():
    bands = (PINK, GOLD, GREEN, BLUE, VIOLET)
    puffs = ((12, 138, 15), (32, 146, 14), (120, 134, 15), (100, 146, 14), (66, 190, 46), (18, 168, 24), (114, 168, 24))
    return [
        ground(linear(light(BLUE), light(PINK, 0.5))),
        [circle(66, 118, 62 - 6 * i, None, stroke=light(colour, 0.15), width=6.3) for i, colour in enumerate(bands)],
        [circle(*puff, WHITE) for puff in puffs],
        [dot(x, y, r - 0.6, WHITE) for x, y, r in puffs],
        [
            place(heart(PINK), x=x, y=y, scale=s, rotate=a)
            for x, y, s, a in ((23, 60, 0.9, -15), (109, 60, 0.75, 15), (22, 150, 0.6, -8))
        ],
        twinkles(7, 12, 14, 50, 104, 70, WHITE),
    ]


def cosmic():
    return [
        ground(linear(NIGHT, "#2c58b8")),
        glow(66, 100, 70, TEAL, 0.6),
        twinkles(2, 40, 12, 46, 108, 90),
        place(
            circle(0, 0, 12, lit(PINK)),
            cord("M-11-4C-34 6 34 6 11-4", GOLD, 1.8),
            x=101,
            y=66,
            rotate=-20,
        ),
        place(
            path("M-3 10Q0 26 3 10Z", GOLD, width=0.8),
            path("M0-2L10 14L0 9L-10 14Z", RED, width=0.9),
            path("M0-17Q10-4 4 11H-4Q-10-4 0-17Z", lit(CREAM)),
            circle(0, -3, 3, TEAL, width=0.9),
            x=27,
            y=76,
            rotate=22,
        ),
        circle(66, 236, 106, lit(STEEL)),
        [ellipse(x, y, r, r * 0.4, shade(STEEL), width=0.7) for x, y, r in ((26, 154, 8), (52, 140, 5), (98, 144, 6))],
    ]


def headliner():
    drape = "M0 40H44Q38 90 15 112Q24 140 22 180H0Z"
    side = [solid(drape, RED, curtain(0, 40, 48, 140, RED, 8)), rect(6, 109, 13, 5, GOLD, 2.5, width=0.8)]
    return [
        ground(linear(DUSK, "#b0499a")),
        skyline(4, 140, 25, 62, NIGHT, GOLD, width=132),
        patch(0, 138, 132, 44, lit(shade(PINK, 0.4))),
        beam(66, 36, 0, 130, 52, CREAM, 0.85),
        ellipse(66, 152, 40, 10, light(GOLD), stroke=None),
        [place(speaker(GOLD), x=x, y=146, scale=0.36) for x in (31, 101)],
        confetti(3, 26, 30, 50, 72, 70),
        side,
        place(side, x=132, flip=True),
    ]


# Each design with the colour and the lower edge of its header.
STRAIGHT, ZIGZAG, SCALLOPS, WAVES = "h120", "l5 4l5-4" * 12, "q5 8 10 0" * 12, "q10 6 20 0t20 0" * 3
DESIGNS = (
    (superstar, PINK, STRAIGHT),
    (rock, RED, ZIGZAG),
    (disco, TEAL, SCALLOPS),
    (sunset, GOLD, WAVES),
    (gold_record, GOLD, STRAIGHT),
    (sweetheart, PINK, SCALLOPS),
    (cosmic, BLUE, ZIGZAG),
    (headliner, GOLD, SCALLOPS),
)


def on_paper(*shapes):
    return [clip(patch(*PAPER, WHITE), shapes), rect(*PAPER, None, width=1.4)]


def sheet(number, *figure):
    artwork, colour, edge = DESIGNS[number - 1]
    header = f"M6 0V44{edge}V0Z"
    return [
        patch(13, 5, 110, 174.5, NIGHT, opacity=0.3),
        on_paper(
            artwork(),
            figure,
            place(path(header, colour, width=0.9), y=3),
            path(header, linear(WHITE, light(colour, 0.8)), width=0.9),
            patch(0, 0, 132, 7, colour),
        ),
    ]


def sash():
    band = [
        rect(-90, -10, 180, 20, linear(VIOLET, DUSK)),
        stroke("M-90-7.8H90M-90 7.8H90", GOLD, 0.9),
    ]
    return on_paper(place(band, x=74, y=155, rotate=-30))


def frame():
    """What lies over the star: only the tape that holds the poster up. The sash stays on the design, behind the
    star, whose feet stand on it."""
    return [tape(15, 8, -40), tape(117, 8, 40)]


def thumbnail(number):
    """The design alone, as the list of posters shows it: like the large one, it carries nobody."""
    return Picture(70, 96, place(sheet(number), scale=THUMBNAIL_SCALE))


def billed(number):
    """A small poster as it hangs in the street, with a star and a name on it."""
    idol = idols.singer() if number % 2 else idols.guitarist()
    lettering = [stroke("M34 19H98", INK, 7), stroke("M46 33H86", shade(STEEL), 4)]
    return Picture(70, 96, place(sheet(number, inset(idol, 67, 116, 0.56)), lettering, scale=THUMBNAIL_SCALE))


def vacancy():
    """A free place on the hoarding, with what is left of an older poster."""
    return Picture(
        *SIZE,
        rect(14, 6, 104, 168, NIGHT, 4, fill_opacity=0.16, stroke=CREAM, stroke_dasharray="6 6", stroke_opacity=0.7),
        path("M13 5H50L44 13L36 14L33 24L22 27L20 38L13 42Z", light(PINK, 0.6), width=0.8),
        path("M119 175H88L93 166L102 165L105 154L113 152L119 141Z", light(GOLD, 0.5), width=0.8),
        tape(16, 9, -40),
        tape(116, 171, -40, TEAL),
        star(66, 90, 24, CREAM, stroke=None, opacity=0.3),
        [dot(x, y, 1.6, CREAM, opacity=0.3) for x, y in around(66, 91, 33, 16)],
    )


def pictures():
    numbers = range(1, len(DESIGNS) + 1)
    return {
        **{f"check_in_poster_{n}.png": Picture(*SIZE, sheet(n), sash(), frame()) for n in numbers},
        **{f"check_in_poster_s_{n}.png": thumbnail(n) for n in numbers},
        "check_in_poster_review.png": Picture(*SIZE, frame()),
        "check_in_poster_empty.png": vacancy(),
    }
