"""The streets, the print shop and the small furniture of the three poster screens."""

import random

from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, INK, PINK, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import Picture, circle, clip, ellipse, line, linear, path, place, rect, star

from . import posters
from .props import CASE, NIGHT, PARTY, STEEL, WOOD, beam, bricks, cord, dot, fairy_lights, floorboards, gem_star, glow
from .props import heart, lit, note, patch, rounded, screw, shadow, skyline, solid, sparkle, stroke, twinkles, vignette


def pavement():
    return [
        rect(-2, 282, 484, 40, linear("#9a82c4", "#7059a4")),
        stroke("M0 298H480" + "".join(f"M{x} 282L{240 + (x - 240) * 1.15} 320" for x in range(0, 481, 48)), DUSK, 0.6),
    ]


def street_wall():
    return Picture(
        480,
        320,
        bricks(1, 284, "#d9707a"),
        place(heart(TEAL), x=78, y=66, rotate=-12, opacity=0.7),
        fairy_lights(-10, 130, 2, 12, 6),
        fairy_lights(350, 490, 2, 12, 6),
        pavement(),
        vignette(0.4),
    )


def foliage(seed, x, y, radius, colour):
    rng = random.Random(seed)
    puffs = [(x + rng.uniform(-1, 1) * radius, y + rng.uniform(-0.55, 0.55) * radius, radius * 0.45) for _ in range(16)]
    return [
        [circle(*puff, shade(colour), width=2.4) for puff in puffs],
        [dot(*puff, shade(colour)) for puff in puffs],
        [dot(px - 2, py - 4, r * 0.78, colour) for px, py, r in puffs],
        [stroke(f"M{px - 8:.1f} {py - 6:.1f}q3-4 6 0q3-4 6 0", light(colour), 1.3) for px, py, _ in puffs],
    ]


def park():
    rng = random.Random(4)
    flowers = [(rng.uniform(0, 480), rng.uniform(286, 316)) for _ in range(22)]
    return Picture(
        480,
        320,
        patch(0, 0, 480, 290, linear(VIOLET, (0.2, "#f078a8"), (0.4, "#ffc88a"))),
        twinkles(2, 24, 0, 0, 480, 30),
        skyline(3, 150, 70, 115, "#b868ac"),
        [cord(f"M{x} 60V285", shade(WOOD, 0.5), 16) for x in (14, 468)],
        [
            foliage(x, x, y, 52, colour)
            for x, y, colour in ((110, 92, TEAL), (370, 90, TEAL), (20, 40, GREEN), (462, 36, GREEN))
        ],
        patch(0, 130, 480, 160, shade(GREEN, 0.5)),
        [foliage(x, x, 266, 44, shade(GREEN, 0.15)) for x in range(0, 500, 80)],
        path("M-2 282Q120 276 240 282T482 280V322H-2Z", lit(GREEN)),
        [
            [stroke(f"M{x + 5:.1f} {y:.1f}l-1-4m3 4l1-5", shade(GREEN), 0.9), star(x, y, 2.4, CREAM, stroke=None)]
            for x, y in flowers
        ],
        vignette(0.35),
    )


def hoarding():
    """The posters hang between 26 and 206 from its top."""
    planks = [
        rect(x, 18, 24, 194, mix("#5aa7b8", DUSK, 0.18 + 0.04 * (x // 24 * 5 % 3)), width=0.5)
        for x in range(0, 480, 24)
    ]
    lamp = [
        beam(0, 12, 0, 120, 62, CREAM, 0.45),
        cord("M0 18V3", CASE, 2),
        glow(0, 13, 16, GOLD),
        ellipse(0, 13, 6, 4, CREAM, width=0.8),
        path("M-12 13Q-10 3 0 3Q10 3 12 13Z", lit(GOLD)),
    ]
    return Picture(
        480,
        222,
        [rect(x, 200, 14, 21, rounded(shade(WOOD, 0.4))) for x in (104, 300)],
        rect(3, 15, 474, 200, lit(shade(WOOD, 0.15)), 5, width=1.5),
        clip(patch(10, 22, 460, 186, WHITE), planks),
        rect(10, 22, 460, 186, None),
        [screw(x, y, 1.8) for x in (7, 473) for y in (19, 115, 211)],
        [place(lamp, x=x) for x in (71, 183, 295, 407)],
    )


def name_plate():
    """A street sign, narrower than its picture to leave room for the buttons on either side."""
    return Picture(
        310,
        54,
        rect(13, 1, 284, 52, lit(BLUE), 12, width=1.5),
        rect(16.5, 4, 277, 46, linear(WHITE, CREAM), 9, width=0.9),
        [screw(x, 27) for x in (23, 287)],
    )


def ink_tin(colour):
    return [
        rect(-9, -18, 18, 18, rounded(STEEL), 2),
        rect(-9, -12, 18, 8, colour, width=0.7),
        path("M-9-18H9V-15Q6-16 5-11Q3-9 2-14Q-3-17-9-14Z", colour, width=0.7),
    ]


def paper_roll(colour):
    return [rect(-4, -62, 8, 62, rounded(colour), 1), ellipse(0, -62, 4, 1.8, CREAM, width=0.8)]


def print_shop():
    return Picture(
        480,
        320,
        bricks(6, 240, "#8f6fd6"),
        floorboards(238, 320),
        rect(-2, 230, 484, 9, lit(CREAM)),
        stroke("M0 72Q240 96 480 72", CREAM, 0.9),
        [
            path(f"M{x} {72 + 48 * x / 480 * (1 - x / 480):.1f}h16l-8 17Z", lit(PARTY[x // 24 % 3]), width=0.8)
            for x in range(4, 480, 24)
        ],
        [rect(x, 150, 50, 5, lit(WOOD), 1.5) for x in (-3, 433)],
        [place(ink_tin(colour), x=x, y=150) for x, colour in ((12, PINK), (33, GOLD), (447, TEAL), (468, BLUE))],
        place(ink_tin(GREEN), x=22, y=132),
        [place(paper_roll(colour), x=457, y=229, rotate=a) for a, colour in ((-11, PINK), (12, GOLD), (0, TEAL))],
        glow(240, 165, 150, CREAM, 0.6),
        shadow(240, 274, 110, 14),
        path("M156 260V267A84 11 0 0 0 324 267V260Z", rounded(PINK)),
        ellipse(240, 260, 84, 11, light(GOLD, 0.55)),
        [
            ellipse(x, y, r, r * 0.35, colour, stroke=None, opacity=0.7)
            for x, y, r, colour in ((84, 292, 12, TEAL), (102, 299, 4, TEAL), (128, 280, 6, PINK))
        ],
        vignette(0.4),
    )


def pinboard():
    rng = random.Random(8)
    cork = light(WOOD, 0.15)
    return Picture(
        480,
        320,
        patch(0, 0, 480, 320, lit(VIOLET)),
        rect(6, 6, 468, 308, cork, 8, width=1.6),
        [
            dot(
                rng.uniform(12, 468),
                rng.uniform(12, 308),
                rng.uniform(0.5, 1.4),
                rng.choice((light, shade))(cork),
                opacity=0.6,
            )
            for _ in range(1100)
        ],
        rect(9, 9, 462, 302, None, 6, stroke=DUSK, width=5, opacity=0.15),
        rect(17, 3, 56, 40, lit(PINK), 10),
        patch(21, 6, 48, 12, WHITE, 6, opacity=0.25),
        place(
            rect(-20, -12, 40, 24, lit(TEAL), 3),
            stroke("M9-12V12", CREAM, stroke_dasharray="2 3"),
            gem_star(-6, 0, 8),
            x=52,
            y=293,
            rotate=-9,
        ),
        place(
            rect(-14, -14, 28, 28, CREAM),
            place(note(VIOLET), x=-1, y=2, scale=0.8),
            circle(0, -13, 3, lit(PINK)),
            x=432,
            y=293,
            rotate=8,
        ),
    )


def speech_bubble():
    outline = "M26 3H326Q338 3 338 15V41Q338 53 326 53H26Q14 53 14 41V34L2 26L14 21V15Q14 3 26 3Z"
    return Picture(
        340,
        57,
        place(path(outline, NIGHT, stroke=None, opacity=0.3), y=3),
        path(outline, linear(WHITE, CREAM), width=1.5),
    )


def friend_badge(colour, sign):
    return Picture(
        40,
        40,
        solid(
            "M2 19A17 17 0 1 1 36 19A17 17 0 1 1 2 19Z",
            lit(colour),
            ellipse(19, 9, 12, 6, WHITE, stroke=None, opacity=0.25),
            path("M7 38Q6 22 18 22Q30 22 29 38Z", CREAM),
            circle(18, 15, 7, CREAM),
            stroke("M15 17Q18 20 21 17", width=0.9),
            width=1.5,
        ),
        circle(30, 29, 8.6, lit(GREEN)),
        stroke(sign, WHITE, 2.6),
    )


def all_posters_button():
    fan = ((3, -20, -10), (6, 20, 10), (1, 0, 0))
    return Picture(
        56,
        50,
        [place(place(posters.sheet(n), x=-66, y=-90), x=28 + dx, y=25, rotate=a, scale=0.22) for n, a, dx in fan],
        rect(15.9, 5.9, 24.2, 38.2, None),
    )


def top_spot():
    """Shown in place of the claim button when the star's poster is already first."""
    tail = path("M0 9H44L37 18L44 27H0Z", lit(PINK))
    return Picture(
        100,
        36,
        place(tail, x=52),
        place(tail, x=48, flip=True),
        [sparkle(x, 18, 4.5) for x in (22, 78)],
        circle(50, 18, 16.5, lit(VIOLET), width=1.5),
        path("M40 26L38 13L45 18L50 9L55 18L62 13L60 26Z", lit(GOLD)),
        [circle(x, y, 1.8, CREAM, width=0.7) for x, y in ((38, 12), (50, 8.5), (62, 12))],
        dot(50, 22, 1.8, PINK),
    )


def map_pin(colour):
    return [path("M0 0C-14-14-9-24 0-24C9-24 14-14 0 0Z", lit(colour)), star(0, -15, 5.2, CREAM, stroke=None)]


def places_emblem():
    outline = "M12 14L34 10L56 15L78 10L88 34L60 39L32 34L3 39Z"
    return Picture(
        90,
        56,
        solid(
            outline,
            light(GREEN, 0.45),
            stroke("M62 8Q58 26 80 38", light(BLUE), 6),
            stroke("M4 28L86 20M24 10L18 40M44 10L50 40", CREAM, 3),
            path("M34 10L56 15L60 39L32 34Z", DUSK, stroke=None, opacity=0.14),
            line([(20, 31), (45, 27), (72, 25)], PINK, 1.3, stroke_dasharray="2 3"),
        ),
        place(map_pin(TEAL), x=20, y=31, scale=0.6),
        place(map_pin(GOLD), x=72, y=25, scale=0.6),
        place(map_pin(PINK), x=45, y=27),
    )


def removed_veil():
    hatching = stroke("".join(f"M{x} 80l80-80" for x in range(-80, 410, 16)), INK, 5, opacity=0.06)
    return Picture(
        409,
        78,
        patch(0, 0, 409, 80, shade(STEEL, 0.5), 7, opacity=0.45),
        clip(patch(0, 0, 409, 80, WHITE, 7), hatching),
    )


def pictures():
    return {
        "wall_background.png": street_wall(),
        "tree_background.png": park(),
        "check_in_billboard.png": hoarding(),
        "check_in_name.png": name_plate(),
        "check_in_previous.png": all_posters_button(),
        "check_in_unable.png": top_spot(),
        # The empty star is small enough to hide behind a full one that is laid up to four points to its left.
        "check_in_star_full.png": Picture(30, 30, gem_star(15, 16, 14.8, inner=0.58)),
        "check_in_star_empty.png": Picture(30, 30, star(13, 16, 10, shade(STEEL, 0.2), inner=0.55, width=1)),
        "design_background.png": print_shop(),
        "design_bubble.png": speech_bubble(),
        "design_friend_icon.png": friend_badge(BLUE, "M25.5 29H34.5M30 24.5V33.5"),
        "design_friend_icon_2.png": friend_badge(GOLD, "M25.5 29.5L29 33L34.5 25.5"),
        "poster_background.png": pinboard(),
        "poster_box_overlay.png": removed_veil(),
        "poweredbyfoursquare.png": places_emblem(),
    }
