"""Fans and reporters: the stars' figure at a larger size, in poses of their own."""

import math

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey
from kit.svg import Picture, circle, ellipse, place, rect, star

from . import body, bottoms, fabrics, faces, glasses, hair, shoes, tops
from .body import FRONT, Arm, Pose, both_legs
from .drawing import CHARCOAL, CLOTH, TRIM, cord, crease, heart, oval, solid, sparkle, stroke, tinted, without

CHEERING = Pose(True, Arm((30, 73), (14.6, 63.6)), Arm((51, 72), (66.4, 63.4)))
INTERVIEWING = Pose(True, far=Arm((50.5, 72), (62, 80)))
FAN_SCALE, REPORTER_SCALE = 1.2, 1.5
EAGER, IDLE, DELIGHTED = range(3)


def _enlarged(size, head_centre, scale, *shapes):
    return Picture(*size, place(place(shapes, x=-40, y=-48), x=head_centre[0], y=head_centre[1], scale=scale))


def fan_head(*shapes):
    """The games lay this frame's centre 6.5 points above that of the body's."""
    return _enlarged((98, 112), (49, 49), FAN_SCALE, shapes)


def fan_body(*shapes):
    return _enlarged((100, 157), (50, 65), FAN_SCALE, shapes)


def reporter_head(*shapes):
    """The game lays this frame's centre 5 points below that of the body's."""
    return _enlarged((110, 200), (55, 71), REPORTER_SCALE, shapes)


def reporter_body(*shapes):
    return _enlarged((110, 200), (55, 76), REPORTER_SCALE, shapes)


def bare(pose):
    return [both_legs(body.footprint()), both_legs(body.leg(pose)), body.torso(pose)]


def held(arm, *shapes, rotate=0):
    """Something drawn about its grip, with the hand that holds it left showing."""
    x, y = arm.hand
    return without(oval(x, y, 3.3), place(shapes, x=x, y=y, rotate=rotate), margin=0.8)


def _foam_finger(arm):
    glove = solid(
        ["M-4.6 3V-7Q-4.6 -9 -2 -9H4Q5.6 -9 5.6 -7V3Z", "M1 -8V-18Q3.2 -20.6 5.4 -18V-8Z"],
        GOLD,
        crease("M-1.6 -9v3M1.2 -9v3"),
    )
    return place(glove, star(0.5, -2, 3, RED, stroke=None), x=arm.hand[0], y=arm.hand[1] + 1, rotate=6)


def _glow_stick(arm, colour, turn):
    return held(
        arm,
        stroke("M0 -4V-16", colour, 6.4, opacity=0.3),
        cord("M0 4V-16", colour, 2.2),
        stroke("M0 -5V-15", WHITE, 0.8),
        rotate=turn,
    )


def _phone(arm):
    return held(
        arm,
        rect(-4, -14, 8, 14, PINK, 1.8, width=0.9),
        circle(-1.4, -11.2, 1.2, BLUE, width=0.4),
        sparkle(2, -12, 4.6),
        rotate=8,
    )


def _placard(arm):
    return held(arm, cord("M0 5V-12", CREAM, 1), heart(0, -15, 7, RED, width=0.9), sparkle(-2.4, -17.4, 2), rotate=4)


def _pennant(arm):
    return held(
        arm,
        cord("M0 5V-20", CREAM, 0.8),
        solid("M0 -20L9 -14.6L0 -9Z", TEAL, star(3, -14.6, 2.2, WHITE, stroke=None), depth=0, contour=0.7),
        rotate=-4,
    )


def fan_outfits():
    pose, near, far = CHEERING, CHEERING.near, CHEERING.far
    return {
        "m": [
            [both_legs(bottoms.jeans(pose)), tops.lightning_tee(pose), _foam_finger(far)],
            [both_legs(bottoms.cargo_trousers(pose)), tinted(BLUE, tops.hoodie(pose)), _phone(far)],
            [both_legs(bottoms.surf_shorts(pose)), tops.skull_tee(pose), _glow_stick(near, GREEN, -10)],
            [both_legs(bottoms.ripped_jeans(pose)), tops.varsity_jacket(pose), _pennant(far)],
        ],
        "f": [
            [bottoms.denim_skirt(pose), tops.heart_tee(pose), _placard(far)],
            [both_legs(bottoms.leather_trousers(pose)), tops.tie_dye(pose), _phone(far)],
            [
                tinted(VIOLET, bottoms.tutu(pose)),
                tops.star_tee(pose),
                _glow_stick(near, PINK, -10),
                _glow_stick(far, TEAL, 10),
            ],
            [bottoms.polka_skirt(pose), tops.denim_jacket(pose), _pennant(far)],
        ],
    }


def _excitement():
    """Bursts either side of the head, so that the one fan who jumps catches the eye, even at the screen's edge."""
    bursts = []
    for side in (-1, 1):
        for turn in (10, 38, 66):
            cos, sin = side * math.cos(math.radians(turn)), math.sin(math.radians(turn))
            ends = [(41 + cos * r, 46 - sin * r) for r in (32, 40)]
            d = "M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*ends[0], *ends[1])
            bursts += [stroke(d, colour, width, stroke_linecap="round") for colour, width in ((INK, 4.2), (WHITE, 2.6))]
    return [bursts, sparkle(16, 16, 5, GOLD), sparkle(66, 14, 4.2, PINK)]


def fan_face(eyes, extra, mood):
    if mood == EAGER:
        return [faces.starstruck(), faces.cheer(), extra, _excitement()]
    if mood == DELIGHTED:
        return [faces.smiling(), faces.happy(), extra]
    return [eyes(), faces.content(), extra]


def fan_features():
    """Each fan's eyes, and what else marks the face."""
    paint = [stroke(f"M27.6 {y}l6 .8M55 {y + 0.4}l4 -.8", colour, 1.1) for y, colour in ((59, PINK), (61, BLUE))]
    plaster = place(rect(-3, -1.2, 6, 2.4, CREAM, 1, width=0.4), x=31, y=61, rotate=-20)
    hoop = stroke(oval(19.4, 61, 2.6, 3), GOLD, 1)
    return {
        "m": [
            (faces.bright, ()),
            (faces.buttons, paint),
            (faces.green_round, tinted(RED, glasses.bold_frames(FRONT))),
            (faces.sleepy, plaster),
            (faces.freckled, ()),
        ],
        "f": [
            (faces.blue_lashes, ()),
            (faces.puppy, heart(31, 60.6, 2.2, RED)),
            (faces.almond, glasses.round_specs(FRONT)),
            (faces.cat_flick, hoop),
            (faces.smoky, star(31, 60.6, 2.6, GOLD, width=0.4)),
        ],
    }


FAN_HAIR = {
    "m": (hair.tousled, hair.spikes, hair.afro, hair.quiff),
    "f": (hair.ponytail, hair.space_buns, hair.bob, hair.pigtails),
}
FAN_SHOES = (
    (shoes.trainers, WHITE),
    (shoes.high_tops, RED),
    (shoes.plimsolls, BLUE),
    (shoes.work_boots, WHITE),
    (shoes.punk_boots, WHITE),
    (shoes.high_tops, GOLD),
)


def fans():
    sheet = {"base_0.png": fan_body(bare(CHEERING)), "base_1.png": fan_head(body.head(FRONT))}
    for n, (shoe, colour) in enumerate(FAN_SHOES):
        sheet[f"shoe_{n}.png"] = fan_body(tinted(colour, both_legs(shoe(FRONT))))
    for sex, outfits in fan_outfits().items():
        sheet |= {f"{sex}_body_{n}.png": fan_body(outfit) for n, outfit in enumerate(outfits)}
        sheet |= {f"{sex}_hair_{n}.png": fan_head(style(FRONT)) for n, style in enumerate(FAN_HAIR[sex])}
        for n, features in enumerate(fan_features()[sex]):
            sheet |= {f"{sex}_head_{n}_{mood}.png": fan_head(fan_face(*features, mood)) for mood in range(3)}
    return sheet


def _press_kit():
    """A pass on a lanyard and a notebook."""
    badge = [
        stroke("M37 68L42.6 80L48 68", grey(0.3), 0.9),
        rect(39.6, 79, 6, 7, WHITE, 0.8, width=0.6),
        star(42.6, 82.6, 2.2, grey(0.3), stroke=None),
    ]
    notebook = [rect(-6, -3, 9, 12, WHITE, 1, width=0.8), crease("M-4 3.6h5M-4 5.4h5M-4 7.2h3", 0.5)]
    return [badge, held(INTERVIEWING.near, notebook, rotate=10)]


def _trench_coat(pose):
    belt = [
        cord("M26 86Q42 88.4 54 84", TRIM, 2),
        tops.buttons(grey(0.3), 78, 82, x=36),
        tops.buttons(grey(0.3), 77.6, 81.6, x=49),
    ]
    front = [tops.buttoned_front(WHITE, grey(0.8), tops.tie(grey(0.3))), belt]
    return tops.garment(pose, CLOTH, neck=tops.CLOSED, hem=96, ease=2, arms=tops.LONG, cuff=TRIM, front=front)


def _microphone():
    mesh = place(fabrics.polka(grey(0.6), 1.8, 0.4), y=-80)
    flag = [rect(-3.8, -9.6, 7.6, 5.4, WHITE, 0.8, width=0.8), star(0, -6.8, 2.2, grey(0.3), stroke=None)]
    return held(
        INTERVIEWING.far, cord("M0 6V-10", grey(0.3), 2.4), solid(oval(0, -14, 4.2, 4.8), CLOTH, mesh), flag, rotate=22
    )


def reporter_face(eyes, lips, extra, answer):
    """The face after a wrong answer, while waiting, and after a right one."""
    if answer == 0:
        vein = stroke("M55 36.6q2 0 2 -2M59 34.6q0 2 2 2M61 38.6q-2 0 -2 2M57 40.6q0 -2 -2 -2", RED, 1.1)
        return [faces.determined(), faces.frown(), extra, vein]
    if answer == 2:
        return [faces.smiling(), faces.cheer(), extra, sparkle(66, 42, 3.6, GOLD), sparkle(70, 49, 2.2, GOLD)]
    return [eyes(), lips(), extra]


def reporter_features():
    stubble = ellipse(45, 63, 12, 4.4, INK, stroke=None, opacity=0.12)
    earpiece = [
        cord("M20 56q2 9 14 8", CHARCOAL, 0.5),
        circle(35, 64, 1.4, CHARCOAL, width=0.5),
        circle(19.6, 54, 2.8, CHARCOAL, width=0.7),
    ]
    pearl = circle(19.6, 59.4, 1.7, CREAM, width=0.5)
    return {
        "m": [
            (faces.quizzical, faces.smirk, stubble),
            (faces.bright, faces.grin, tinted(CHARCOAL, glasses.bold_frames(FRONT))),
            (faces.green_round, faces.singing, earpiece),
            (faces.buttons, faces.content, glasses.round_specs(FRONT)),
        ],
        "f": [
            (faces.blue_lashes, faces.red_lips, pearl),
            (faces.almond, faces.smirk, tinted(RED, glasses.cat_eyes(FRONT))),
            (faces.cat_flick, faces.grin, earpiece),
            (faces.smoky, faces.plum_lips, ()),
        ],
    }


REPORTER_HAIR = {"m": (hair.side_parting, hair.quiff, hair.buzz_cut), "f": (hair.bob, hair.top_knot, hair.curls)}
REPORTER_TOPS = {"m": (_trench_coat, tops.blazer), "f": (tops.blazer, tops.ruffle_blouse, tops.roll_neck)}


def reporters():
    pose = INTERVIEWING
    footwear = (shoes.brogues(pose), tinted(CHARCOAL, shoes.plimsolls(pose)), shoes.trainers(pose))
    legwear = {
        "m": (both_legs(bottoms.pinstripes(pose)), both_legs(bottoms.jeans(pose))),
        "f": (tinted("#6a6288", bottoms.pleated_skirt(pose)), both_legs(bottoms.leather_trousers(pose))),
    }
    sheet = {
        "pap_base_0.png": reporter_head(body.head(pose)),
        "pap_base_1.png": reporter_body(bare(pose)),
        "pap_mic.png": reporter_body(_microphone()),
    }
    sheet |= {f"pap_shoes_{n}.png": reporter_body(both_legs(shoe)) for n, shoe in enumerate(footwear)}
    for sex, cast in reporter_features().items():
        sheet |= {f"pap_{sex}_bottom_{n}.png": reporter_body(shapes) for n, shapes in enumerate(legwear[sex])}
        for n, top in enumerate(REPORTER_TOPS[sex]):
            sheet[f"pap_{sex}_top_{n}.png"] = reporter_body(top(pose), _press_kit())
        sheet |= {f"pap_{sex}_hair_{n}.png": reporter_head(style(pose)) for n, style in enumerate(REPORTER_HAIR[sex])}
        for n, features in enumerate(cast):
            sheet |= {f"pap_{sex}_head_{n}_{a}.png": reporter_head(reporter_face(*features, a)) for a in range(3)}
    return sheet
