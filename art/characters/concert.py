"""The crowd pleaser's hall, the edge of its stage, what is thrown from it, and its instructions."""

import random

from kit.palette import BLUE, CREAM, DUSK, GOLD, INK, PINK, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import Picture, blur, circle, clip, ellipse, linear, path, place, radial, rect, star

from . import crowd, tops
from .body import FRONT
from .drawing import CHARCOAL, SILVER, cord, crease, dot, flat, oval, solid, sparkle, stroke, tinted
from .stars import HAIR_TINTS, SKIN_TINTS

BOARDS = "#c97c45"
LAMPS = (PINK, TEAL, GOLD, BLUE, PINK, GOLD)


def _far_crowd(dice, y, size, colour):
    """A row of silhouettes, some of them holding up a light."""
    row, x = [], dice.uniform(-8, 0)
    while x < 490:
        top = y + dice.uniform(-0.4, 0.4) * size
        row.append(flat([oval(x, top, size), oval(x, top + 2.7 * size, 1.35 * size, 2 * size)], colour))
        if dice.random() < 0.55:
            hand = x + dice.choice((-1.7, 1.7)) * size, top - 1.5 * size
            row.append(
                stroke(
                    f"M{x:.1f} {top + 2 * size:.1f}Q{hand[0]:.1f} {top + size:.1f} {hand[0]:.1f} {hand[1]:.1f}",
                    colour,
                    size * 0.5,
                )
            )
            row.append(
                [dot(*hand, size, radial((0, dice.choice(LAMPS), 0.9), (1, VIOLET, 0))), dot(*hand, size * 0.18, CREAM)]
            )
        x += size * dice.uniform(2.3, 3)
    return row


def hall():
    dice = random.Random(3)
    beams = [
        flat(f"M{x - 4} 12h8L{x + lean + 50} 300h-100Z", linear((0, colour, 0.5), (1, colour, 0)))
        for x, lean, colour in zip(range(40, 480, 80), (70, -30, 50, -50, 30, -70), LAMPS)
    ]
    truss = [
        stroke("M0 2H480M0 11H480", SILVER, 1.6, opacity=0.6),
        stroke("M0 2" + "l8 9l8 -9" * 30, SILVER, 0.8, opacity=0.5),
    ]
    lamps = [
        [rect(x - 6, 7, 12, 10, CHARCOAL, 3), ellipse(x, 17, 5, 2.4, light(colour, 0.6), width=0.8)]
        for x, colour in zip(range(40, 480, 80), LAMPS)
    ]
    pools = [
        ellipse(x, y, 95, 34, radial((0, colour, 0.5), (1, colour, 0)), stroke=None)
        for x, y, colour in ((90, 250, PINK), (250, 180, TEAL), (400, 255, GOLD), (410, 160, PINK), (60, 165, BLUE))
    ]
    floor = "".join(f"M{240 + i * 34} 112L{240 + i * 74} 320" for i in range(-8, 9)) + "".join(
        f"M0 {y}H480" for y in (128, 150, 178, 212, 254)
    )
    confetti = [
        place(
            rect(-2, -1, 4, 2, dice.choice(LAMPS), stroke=None),
            x=dice.uniform(0, 480),
            y=dice.uniform(20, 300),
            rotate=dice.uniform(0, 180),
            opacity=0.8,
        )
        for _ in range(130)
    ]
    return [
        rect(
            0,
            0,
            480,
            320,
            linear((0, "#1f1440"), (0.22, "#7a3f9c"), (0.36, DUSK), (1, shade(VIOLET, 0.3))),
            stroke=None,
        ),
        stroke(floor, light(VIOLET), 0.7, opacity=0.2),
        _far_crowd(dice, 52, 5, mix(DUSK, VIOLET, 0.25)),
        _far_crowd(dice, 68, 7, DUSK),
        _far_crowd(dice, 88, 9.5, mix(DUSK, INK, 0.5)),
        rect(-2, 110, 484, 22, mix(DUSK, INK, 0.3), stroke=None),
        stroke("".join(f"M{x} 106v25" for x in range(4, 480, 10)), VIOLET, 1.2, opacity=0.7),
        cord("M0 106H480M0 131H480", light(VIOLET, 0.2), 2),
        pools,
        beams,
        truss,
        lamps,
        confetti,
    ]


def stage():
    def wedge(x, flip):
        cabinet = solid("M-30 46L-24 10L22 4L32 46Z", CHARCOAL, crease("M-24 18L24 12", 1.2), depth=3, contour=1.2)
        sockets = [
            rect(-12, 24, 24, 12, INK, 2, stroke=SILVER, width=0.7),
            dot(-6, 30, 2, TEAL),
            dot(0, 30, 2, PINK),
            dot(6, 30, 2, GOLD),
        ]
        return place(cabinet, sockets, x=x, y=14, scale=0.75, flip=flip)

    deck = "M-4 22Q240 8 484 22V50H-4Z"
    planks = crease("".join(f"M{240 + i * 30} 10L{240 + i * 36} 48" for i in range(-8, 9)))
    footlights = [
        [dot(x, 12, 12, radial((0, CREAM, 0.8), (1, GOLD, 0))), path(f"M{x - 6} 19a6 6 0 0 1 12 0Z", CHARCOAL)]
        for x in (62, 216, 268, 320, 372, 420)
    ]
    set_list = place(
        rect(-9, -8, 18, 20, CREAM, 1, width=0.8), crease("M-6 -4h12M-6 0h9M-6 4h11", 1), x=345, y=34, rotate=10
    )
    return Picture(
        480,
        46,
        solid(
            deck,
            linear(light(BOARDS, 0.3), BOARDS),
            planks,
            stroke("M-4 22Q240 8 484 22", GOLD, 5),
            depth=0,
            contour=1.2,
        ),
        footlights,
        stroke("M446 40C390 24 380 50 310 40S250 30 236 48", INK, 1.6),
        set_list,
        wedge(18, False),
        wedge(462, True),
    )


def disc():
    sheen = [
        place(flat("M0 0L-4 -16H4Z", colour, opacity=0.7), rotate=turn + half)
        for half in (0, 180)
        for turn, colour in ((20, PINK), (42, GOLD), (64, TEAL))
    ]
    return [
        solid(oval(0, 0, 14), "#e8ebf8", sheen, depth=1, contour=1.2),
        circle(0, 0, 5.4, VIOLET, width=0.8),
        circle(0, 0, 2, INK),
        sparkle(-7, -7, 4),
    ]


def tee():
    return place(tops.star_tee(FRONT), x=-40.4, y=-78.4)


def _fan(frames, sex, number, mood, skin, hair_colour):
    """A whole fan from the sheet's frames, drawn about the middle of the face."""
    lower = [
        tinted(skin, frames["base_0.png"].body),
        frames[f"{sex}_body_{number}.png"].body,
        frames[f"shoe_{number}.png"].body,
    ]
    upper = [
        tinted(skin, frames["base_1.png"].body),
        tinted(hair_colour, frames[f"{sex}_hair_{number}.png"].body),
        frames[f"{sex}_head_{number}_{mood}.png"].body,
    ]
    return [place(lower, x=-50, y=-65), place(upper, x=-49, y=-49)]


def instructions(frames):
    """A finger taps the fan who jumps, and a disc flies to her."""
    cast = (("m", 0, 5, 5, 36), ("f", 1, 7, 5, 96), ("m", 3, 2, 2, 216), ("f", 2, 3, 4, 270))
    idle = [
        place(_fan(frames, sex, n, crowd.IDLE, SKIN_TINTS[skin], HAIR_TINTS[hair]), x=x, y=72, scale=0.66)
        for sex, n, skin, hair, x in cast
    ]
    jumper = place(_fan(frames, "f", 0, crowd.EAGER, SKIN_TINTS[2], HAIR_TINTS[8]), x=156, y=36, scale=0.74)
    hand = ["M-3.4 3A3.4 3.4 0 0 1 3.4 3V22H-3.4Z", "M-3 14Q10 9 18 16Q20 28 15 33H0L-10 21Q-9 15 -3 21Z"]
    finger = [
        [circle(0, 2, r, None, stroke=WHITE, width=1.4) for r in (7, 11)],
        solid(hand, "#fbd0a8", crease("M3.6 12v7M9 12v7M14 14v6"), contour=1.2),
    ]
    scene = [
        place(hall(), scale=300 / 480),
        blur(8, ellipse(156, 56, 38, 54, CREAM, stroke=None), opacity=0.6),
        idle,
        stroke("M144 104v10M156 106v12M168 102v10", WHITE, 1.6),
        jumper,
        stroke("M58 124Q62 44 96 28", GOLD, 2.4, stroke_dasharray="1 6"),
        place(disc(), x=108, y=24, scale=0.85),
        place(finger, x=168, y=68, rotate=-25),
        star(204, 20, 6, GOLD),
    ]
    border = (1, 1, 298, 124)
    return Picture(300, 126, clip(rect(*border, INK, 10), scene), rect(*border, None, 10, width=1.5))


def pictures(fan_frames):
    return {
        "fan_background.png": Picture(480, 320, hall()),
        "fan_stage.png": stage(),
        "fan_cd.png": Picture(32, 32, place(disc(), x=16, y=16)),
        "fan_tee.png": Picture(42, 32, place(tee(), x=21, y=16, scale=1.1)),
        "inst_fan.png": instructions(fan_frames),
    }
