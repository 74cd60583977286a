"""The title screen's stage and logo, and the emblems that crown the level-up and minigame pop-ups."""

from kit.palette import CREAM, DUSK, GOLD, GREEN, INK, PINK, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import Picture, circle, ellipse, linear, path, place, rect

from . import idols
from .props import NIGHT, around, beam, confetti, cord, crowd, dot, floorboards, gem_star, glow, lit, note, patch, rays
from .props import record, rounded, skyline, solid, sparkle, speaker, spotlight, stroke, truss, twinkles, vignette, wash

# The logo's letters as centre lines; the o is a record.
LETTERS = (
    "M24 18L48 70L72 18",
    "M118 52A17.5 17.5 0 1 0 118 52.100M118 35V70",
    "M140 35V70M140 52C140 30 170 30 170 50V70",
    "M194 20V58Q194 72 206 69M186 36H206",
    "M275 35V70M275 54Q277 33 296 36",
)


def stage():
    lamps = ((50, -28, TEAL), (130, -14, GOLD), (205, 10, PINK), (275, -10, PINK), (350, 14, GOLD), (430, 28, TEAL))
    return Picture(
        480,
        320,
        patch(0, 0, 480, 260, linear(NIGHT, (0.35, "#5a2f96"), (0.7, "#d0559c"), "#ffb070")),
        rays(240, 235, 18, CREAM, opacity=0.06),
        twinkles(3, 60, 0, 20, 480, 120),
        skyline(2, 250, 45, 105, "#a04f9f"),
        skyline(8, 250, 25, 72, "#643a92", GOLD),
        [beam(x, 20, angle, 290, 52, light(colour), 0.42) for x, angle, colour in lamps],
        crowd(5, 226, "#48287c", size=0.7),
        crowd(6, 240, NIGHT, size=0.85),
        floorboards(256, 320, mix(VIOLET, PINK, 0.5)),
        rect(-2, 252, 484, 6, lit(DUSK)),
        [[glow(x, 255, 9, GOLD), dot(x, 255, 1.8, CREAM)] for x in range(12, 480, 24)],
        [place(speaker(), x=x, y=y, scale=s) for x in (20, 460) for y, s in ((272, 1), (196, 0.8))],
        ellipse(240, 290, 190, 22, CREAM, stroke=None, opacity=0.14),
        confetti(4, 70, 0, 25, 480, 190),
        truss(-3),
        [spotlight(x, 14, angle, colour) for x, angle, colour in lamps],
        vignette(),
    )


def logo():
    """The shooting star ends where the title screen's starburst turns."""

    def lettering(colour, width, drop=0):
        return place([stroke(d, colour, width) for d in LETTERS], dot(239, 52, 17 + width / 2, colour), y=drop)

    word = [
        lettering(INK, 32, 5),
        lettering(INK, 32),
        lettering(shade(PINK), 27, 5),
        lettering(PINK, 27),
        lettering(INK, 19),
        lettering(mix(GOLD, PINK, 0.3), 16),
        lettering(GOLD, 12.5, -1.6),
        stroke(
            "M22 16L31 36M70 16L67 23M87 45Q91 35 101 33M138 33V40M152 35Q160 32 166 38M192 18V27M273 33V41", CREAM, 3
        ),
        record(239, 52, 24.5, TEAL),
    ]
    tail = "M34 106Q140 82 246 84L244 106Q140 92 34 106Z"
    return Picture(
        320,
        125,
        solid(
            tail,
            TEAL,
            wash("M34 106Q140 88 246 95V110H34Z", VIOLET),
            stroke("M34 106Q140 88 246 95", CREAM, 2),
            width=1.8,
        ),
        place(word, x=1, y=6, rotate=-1.5, scale=0.99),
        place(gem_star(0, 0, 22, width=2), x=252, y=96, rotate=14),
        [sparkle(*spot) for spot in ((92, 12, 8), (106, 6, 4), (292, 84, 7), (283, 108, 4.5), (14, 78, 6))],
    )


def level_emblem():
    """A winged star. The lower part stays clear for the pop-up's message."""
    feathers = ((22, 38), (4, 50), (-14, 64))
    wing = [place(path(f"M0-7Q{n * 0.6}-11 {n}-9Q{n - 2} 7 0 8Z", lit(CREAM)), rotate=a) for a, n in feathers]
    return Picture(
        200,
        110,
        glow(100, 48, 48, GOLD),
        place(wing, x=116, y=50),
        place(wing, x=84, y=50, flip=True),
        [place(path("M0 0H26L20 7L26 14H0Z", shade(PINK)), x=100 + 38 * s, y=72, flip=s < 0) for s in (-1, 1)],
        path("M56 68Q100 76 144 68V82Q100 90 56 82Z", lit(PINK)),
        [sparkle(x, y, 3.6) for x, y in ((66, 76.5), (134, 76.5), (100, 80))],
        gem_star(100, 45, 36, width=1.8),
        path("M100 30L112 44H105V57H95V44H88Z", lit(PINK), width=1.4),
        [sparkle(*spot, GOLD) for spot in ((62, 16, 7), (140, 14, 5), (152, 23, 3))],
    )


def win_emblem():
    """A trophy among laurels. The lower part stays clear for the game's result."""
    leaf = path("M0 0Q-7-8 0-17Q7-8 0 0Z", lit(GREEN), width=1)
    sprigs = around(0, 0, 46, 22, 82)[:5]
    branch = [
        stroke("M46-6A46 46 0 0 1 14 44", shade(GREEN, 0.5), 2),
        [place(leaf, x=x, y=y, rotate=16 * i + lean) for i, (x, y) in enumerate(sprigs) for lean in (-38, 26)],
    ]
    return Picture(
        200,
        110,
        glow(100, 42, 42, GOLD),
        confetti(9, 34, 22, 4, 156, 60),
        place(branch, x=104, y=35),
        place(branch, x=96, y=35, flip=True),
        cord("M80 19C60 14 64 42 86 44M120 19C140 14 136 42 114 44", GOLD, 3.6),
        path("M96 52H104Q103 63 112 68H88Q97 63 96 52Z", rounded(GOLD)),
        path("M77 12H123Q124 52 100 56Q76 52 77 12Z", rounded(GOLD), width=1.5),
        rect(74, 8, 52, 6, lit(GOLD), 3),
        rect(81, 67, 38, 13, lit(VIOLET), 3),
        rect(91, 71, 18, 5, GOLD, 1, width=0.7),
        circle(100, 32, 12, lit(PINK)),
        gem_star(100, 32.5, 9, CREAM, 0.8),
        sparkle(83, 20, 7, WHITE),
        place(note(PINK), x=22, y=52, rotate=-14),
        place(note(TEAL, double=True), x=178, y=52, rotate=12),
    )


def pictures():
    return {
        "start_background.png": stage(),
        "logo2.png": logo(),
        "vexel.png": idols.guitarist(),
        "morva.png": idols.singer(),
        "level_logo.png": level_emblem(),
        "win_logo.png": win_emblem(),
    }
