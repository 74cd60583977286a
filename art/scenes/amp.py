"""The amp fixer: an amplifier with its back off, and the cable pieces that turn inside it."""

import math

from kit.palette import CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, WHITE, light, shade
from kit.svg import Picture, circle, line, linear, path, place, rect

from .props import CASE, STEEL, around, bolt, bricks, cord, dot, fairy_lights, flight_case, floorboards, glow, guitar
from .props import lit, patch, rounded, screw, shadow, sparkle, speaker, stroke, vignette

CELL = 48
LAST_FRAME = 6
BOARD = (96, 96, 6 * CELL, 4 * CELL)
INPUT_Y = 264
OUTPUT_X = 360
LAMP = (359, 74)
CIRCUIT = "#1d8f8c"

# Unturned, a straight joins left to right and a corner left to bottom. Forward frames fill from the left.
STRAIGHT, CORNER = "straight", "corner"
RUNS = {
    "0": (STRAIGHT, "M0 24H48", CELL),
    "1": (STRAIGHT, "M48 24H0", CELL),
    "c": (CORNER, "M0 24H6A18 18 0 0 1 24 42V48", 12 + 9 * math.pi),
    "a": (CORNER, "M24 48V42A18 18 0 0 0 6 24H0", 12 + 9 * math.pi),
}


def resistor(x, y):
    bands = [patch(x + dx, y - 2, 1.4, 4, colour) for dx, colour in ((-3, RED), (-0.5, INK), (2, GOLD))]
    return [
        line([(x - 9, y), (x + 9, y)], STEEL, 0.9),
        rect(x - 5, y - 2.4, 10, 4.8, light(GOLD, 0.6), 2, width=0.6),
        bands,
    ]


def components(shape):
    if shape == STRAIGHT:
        return [resistor(24, 9), resistor(24, 39)]
    legs = stroke("M31 6V18M34.5 6V18M38 6V18", STEEL, 1.2)
    return [stroke("M9 8H20L24 12H28M40 22V38", light(CIRCUIT, 0.3), 1), legs, rect(28, 8, 13, 8, CASE, 1, width=0.6)]


def cell(run, frame):
    """An opaque tile, since the empty picture has to cover a running fill."""
    shape, route, length = RUNS[run]
    current = dict(stroke_linecap="butt", stroke_dasharray=f"{length * frame / LAST_FRAME:.2f} 100")
    plug = rect(0.5, 16, 5, 16, lit(GOLD if frame == LAST_FRAME else STEEL), 1.2, width=1)
    return Picture(
        CELL,
        CELL,
        rect(0.7, 0.7, 46.6, 46.6, CIRCUIT, 4, width=1),
        rect(2.6, 2.6, 42.8, 42.8, None, 2.5, stroke=light(CIRCUIT, 0.18), width=1),
        [dot(x, y, 1.2, light(CIRCUIT, 0.5)) for x in (6.5, 41.5) for y in (6.5, 41.5)],
        components(shape),
        frame and stroke(route, GOLD, 19, opacity=0.3, **current),
        cord(route, shade(STEEL, 0.35), 9.5, stroke_linecap="butt"),
        stroke(route, STEEL, 4, stroke_linecap="butt"),
        frame and [stroke(route, colour, w, **current) for colour, w in (("#ff9a3c", 9.5), (GOLD, 7), (CREAM, 2.8))],
        plug,
        place(place(plug, x=-24, y=-24), x=24, y=24, rotate=180 if shape == STRAIGHT else -90),
    )


def knob(x, y, angle):
    return [
        [dot(px, py, 0.6, INK) for px, py in around(x, y, 11, 10, 18)],
        place(circle(0, 0, 8, lit(CASE)), line([(0, -2), (0, -6.5)], CREAM, 1.6), x=x, y=y, rotate=angle),
    ]


def workshop():
    return Picture(
        480,
        320,
        bricks(9, 270, "#8a62c4"),
        fairy_lights(130, 490, 0, 16, 14),
        floorboards(268, 320),
        place(flight_case(70, 52, PINK), x=448, y=296),
        place(speaker(TEAL), x=446, y=238, scale=0.95),
        shadow(36, 282, 34, 6),
        cord("M36 230L18 282M36 230L54 282", CASE, 2.4),
        place(guitar(RED), x=36, y=236, scale=1.3),
        vignette(),
        shadow(240, 308, 200, 10, 0.7),
        [rect(x, 298, 30, 12, CASE, 3) for x in (100, 350)],
        cord("M196 50Q198 38 212 38H268Q282 38 284 50", shade(PINK, 0.3), 5),
        rect(78, 48, 324, 256, lit(CASE), 14, width=1.8),
        rect(90, 57, 300, 31, lit(light(GOLD, 0.3)), 5),
        [knob(x, 72.5, angle) for x, angle in ((112, -50), (142, 30), (172, 110), (202, -10), (232, 135))],
        rect(256, 62, 46, 21, CREAM, 3),
        stroke("M263 75Q272 66 284 68", GREEN, 2.4),
        stroke("M286 68.5Q291 70 295 75", RED, 2.4),
        line([(279, 82), (267, 69)]),
        place(bolt(PINK), x=322, y=72.5, scale=0.9),
        patch(*BOARD, INK),
        circle(*LAMP, 9.5, linear(shade(RED, 0.4), shade(RED, 0.75))),
        cord(f"M52 252C62 258 44 304 62 300C76 296 56 {INPUT_Y} 76 {INPUT_Y}", GOLD, 3.4),
    )


def ring(x, y, outer, inner, fill):
    """A round frame, through whose hole the picture below shows."""
    hole = "".join(f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z" for r in (outer, inner))
    return path(hole, fill, fill_rule="evenodd")


def bezel():
    """Lies over the board's edge, with the live jack at the input and the frame of the output's lamp. The lamp
    itself lies below, in the background, so that the lit one can be laid over it and still sit in the frame."""
    x, y, w, h = BOARD
    fittings = [
        rect(x - 3.5, y - 3.5, w + 7, h + 7, None, 5, width=7.4),
        rect(x - 3.5, y - 3.5, w + 7, h + 7, None, 5, stroke=STEEL, width=5),
        [screw(sx, sy, 3.2) for sx in (x - 4, x + w + 4) for sy in (y - 4, y + h + 4)],
        glow(88, INPUT_Y, 24, GOLD),
        rect(70, INPUT_Y - 6, 22, 12, lit(GOLD), 4),
        rect(89, INPUT_Y - 9, 7, 18, lit(GOLD), 1.5),
        path(f"M77 {INPUT_Y - 3.5}l7 3.5l-7 3.5Z", PINK, width=0.8),
        rect(OUTPUT_X - 5, 82, 10, 10, rounded(STEEL)),
        rect(OUTPUT_X - 9, 89, 18, 7, lit(PINK), 1.5),
        ring(*LAMP, 13, 9.5, lit(STEEL)),
        stroke("M353 72Q354 68 358 67.5", WHITE, 1.4, opacity=0.6),
    ]
    return Picture(360, 272, place(fittings, x=-60, y=-56))


def lamp_lit():
    return Picture(
        90,
        90,
        glow(45, 45, 45, light(GREEN), 1),
        [line(ends, CREAM, 2) for ends in zip(around(45, 45, 18, 10), around(45, 45, 26, 10))],
        circle(45, 45, 9.5, lit(light(GREEN, 0.2))),
        sparkle(43, 43, 9, WHITE),
    )


def cells():
    return {f"cell_{run}_{frame}.png": cell(run, frame) for run in RUNS for frame in range(LAST_FRAME + 1)}


def pictures():
    return {"amp_background.png": workshop(), "amp_overlay.png": bezel(), "amp_light.png": lamp_lit()}
