"""The jam game: a small club stage above the lane that the beats slide along."""

from kit.palette import CREAM, DUSK, GOLD, PINK, TEAL, VIOLET, WHITE, light, shade
from kit.svg import Picture, circle, ellipse, linear, path, place, rect

from .props import CASE, NIGHT, STEEL, around, beam, bricks, cord, curtain, dot, fairy_lights, floorboards, glow, lit
from .props import note, patch, record, sparkle, speaker, stroke, vignette

LANE_Y = 288


def club():
    neon = "M240 92L248 110L267 112L253 125L257 144L240 134L223 144L227 125L213 112L232 110Z"
    return Picture(
        480,
        320,
        bricks(3, 190, "#7650b8"),
        glow(240, 122, 70, PINK),
        [stroke(neon, PINK, 7, opacity=0.5), stroke(neon, light(PINK, 0.7), 2.4)],
        [
            place(note(colour, double), x=x, y=y, rotate=a)
            for x, y, a, colour, double in ((186, 116, -14, TEAL, True), (292, 114, 12, GOLD, False))
        ],
        floorboards(186, 256),
        curtain(-8, 0, 32, 190, PINK, 16),
        curtain(456, 0, 32, 190, PINK, 16),
        stroke("M24 0V190H0M456 0V190H480"),
        [place(speaker(TEAL), x=x, y=196, scale=0.6) for x in (200, 280)],
        ellipse(240, 224, 62, 17, lit(VIOLET)),
        ellipse(240, 224, 54, 13, None, stroke=CREAM, stroke_dasharray="4 4"),
        [
            [beam(x, 60, 0, 190, 72, CREAM, 0.5), ellipse(x, 212, 68, 20, CREAM, stroke=None, opacity=0.25)]
            for x in (92, 392)
        ],
        vignette(0.35),
        fairy_lights(20, 240, 52, 13, 9),
        fairy_lights(240, 460, 52, 13, 9),
        # One line of instructions: the results panel rises to just below the box.
        rect(9, 12, 462, 33, lit(GOLD), 12, width=1.5),
        rect(13, 16, 454, 25, linear(WHITE, CREAM), 9, width=0.9),
        patch(0, 252, 480, 68, linear(NIGHT, DUSK)),
        rect(-2, 246, 484, 8, lit(GOLD)),
        [stroke(f"M0 {LANE_Y + dy}H480", light(VIOLET), 0.9, opacity=0.55) for dy in range(-20, 21, 10)],
        [stroke(f"M{x} {LANE_Y - 20}v40", light(VIOLET), 0.9, opacity=0.4) for x in range(40, 480, 80)],
        glow(240, LANE_Y, 60, PINK),
    )


def marker():
    """A little wider than a beat, so that its rim still shows around one that is dead on time."""
    return Picture(
        68,
        76,
        circle(34, 38, 30.5, lit(GOLD), width=1.5),
        [dot(x, y, 1.1, WHITE) for x, y in around(34, 38, 28.2, 20)],
        record(34, 38, 26),
        path("M27 1H41L34 11Z", lit(CREAM)),
    )


def pad(colour, *face):
    return Picture(
        56,
        56,
        circle(28, 28, 24.5, lit(STEEL), width=1.5),
        [circle(x, y, 1.4, CASE, stroke=None) for x, y in around(28, 28, 22.2, 8, 22.5)],
        circle(28, 28, 20, lit(colour)),
        ellipse(28, 17, 13, 7, WHITE, stroke=None, opacity=0.28),
        face,
    )


def pictures():
    headphones = [cord("M18 30V27A10 10 0 0 1 38 27V30", STEEL, 2), [rect(x, 27, 6, 11, STEEL, 3) for x in (15, 35)]]
    return {
        "Jam_background.png": club(),
        "Jam_disc.png": marker(),
        "Jam_button.png": pad(
            PINK, place(note(CREAM, double=True), x=27.5, y=29, scale=1.15), sparkle(42, 14, 5, WHITE)
        ),
        "Jam_button_empty.png": pad(shade(light(TEAL), 0.45), headphones),
    }
