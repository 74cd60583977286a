"""The wardrobe screen: the fitting booth, the shelves, the tabs and the mannequin that wears trousers."""

from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, INK, PINK, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import Picture, circle, clip, ellipse, linear, path, place, radial, rect, star

from . import body, faces, glasses, hair, shoes, tops, watches
from .body import FRONT, both_legs
from .drawing import DENIM, crease, dot, flat, oval, solid, sparkle, stroke, tinted
from .stars import SKIN_TINTS

WOOD = "#c97c45"
MANNEQUIN = "#f0d2a8"
BOOTH_WIDTH, BOOTH_HEIGHT, RAIL_HEIGHT = 121, 190, 48


def _block(x, y, w, h, fill, radius=0, **style):
    return rect(x, y, w, h, fill, radius, stroke=None, **style)


def _bulb(x, y):
    return [dot(x, y, 6, radial((0, CREAM, 0.8), (1, GOLD, 0))), circle(x, y, 2.1, light(GOLD, 0.8), width=0.6)]


def _total(x, y, turn, width, emblem):
    """A tag whose number starts at x, y: the plate stands round the digits, which sit above their baseline."""
    plate = [_block(-20, -20, width, 21, INK, 10.5, opacity=0.3), rect(-21, -22, width, 21, linear(WHITE, CREAM), 10.5)]
    return place(plate, place(emblem, x=-13, y=-11.5), x=x, y=y, rotate=turn)


def _booth():
    curtain = [_block(x, 0, 5, BOOTH_HEIGHT, DUSK, opacity=0.16) for x in range(3, BOOTH_WIDTH, 12)]
    mirror = "M20 150V92A38 38 0 0 1 96 92V150Z"
    glints = stroke("M18 118L74 52M22 128L82 57M62 152L100 106", WHITE, 4, opacity=0.3)
    bulbs = [
        _bulb(x, y) for x, y in ((17, 130), (17, 112), (17, 94), (21, 74), (35, 58), (99, 130), (99, 112), (99, 94))
    ]
    coin = [
        circle(0, 0, 10.6, linear(light(GOLD), GOLD)),
        circle(0, 0, 7.8, None, stroke=shade(GOLD), width=0.6),
        star(0, 0.4, 6, CREAM, width=0.8),
    ]
    note = place(
        rect(-11, -7, 22, 14, linear(light(GREEN), GREEN), 2),
        ellipse(0, 0, 3.6, 4.4, CREAM, width=0.8),
        rotate=-12,
        x=-1,
    )
    return [
        _block(0, 0, BOOTH_WIDTH, BOOTH_HEIGHT, linear(shade(PINK, 0.35), PINK)),
        curtain,
        [path(f"M{x} 0q10 13 20 0Z", shade(PINK, 0.2), stroke=GOLD, width=1) for x in range(0, 120, 20)],
        rect(-2, 150, 125, 44, linear(shade(VIOLET, 0.5), VIOLET)),
        stroke(mirror, INK, 13),
        stroke(mirror, GOLD, 10.6),
        path(mirror, linear(light(BLUE, 0.45), mix(BLUE, WHITE, 0.85))),
        clip(flat(mirror, INK), glints),
        bulbs,
        path("M20 161v9a38 13 0 0 0 76 0v-9Z", linear(GOLD, shade(GOLD), end=(1, 0))),
        ellipse(58, 161, 38, 13, radial(WHITE, light(GOLD, 0.7))),
        [dot(58 + x, 178.4 - x * x / 150, 1.3, CREAM) for x in range(-30, 31, 10)],
        _total(34, 39, -5, 88, coin),
        _total(74, 67, 5, 62, note),
        sparkle(108, 22, 4),
    ]


def frame():
    """The tab rail and the booth. The shelves scroll under the clear part."""
    booth = clip(_block(0, 0, BOOTH_WIDTH, BOOTH_HEIGHT, INK), _booth())
    post = [
        _block(121, 0, 7, BOOTH_HEIGHT, linear((0, INK, 0.3), (1, INK, 0), end=(1, 0))),
        rect(117, -2, 5, 194, linear(light(WOOD), WOOD, end=(1, 0))),
    ]
    return Picture(
        480,
        BOOTH_HEIGHT + RAIL_HEIGHT + 1,
        place(booth, post, y=RAIL_HEIGHT + 1),
        rect(-2, 1, 484, RAIL_HEIGHT, linear(VIOLET, shade(VIOLET, 0.35)), width=1.4),
        stroke("M0 3H480", light(VIOLET), 1.2),
    )


def shelves():
    """A wall of middle tone, on which both white clothes and black locked ones show."""

    def shelf(y):
        return [
            _block(0, y - 74, 359, 74, linear((0, DUSK, 0.22), (0.2, DUSK, 0), (1, WHITE, 0.25))),
            _block(0, y - 9, 359, 9, light(WOOD, 0.55)),
            stroke(f"M0 {y - 9}H359", shade(WOOD, 0.2), 0.6),
            rect(-2, y, 363, 21, linear(light(WOOD, 0.25), WOOD), width=0.9),
            crease(f"M8 {y + 6}h60M110 {y + 15}h90M230 {y + 7}h70M310 {y + 15}h40", 0.4),
        ]

    stripes = [_block(x, 0, 10, BOOTH_HEIGHT, WHITE, opacity=0.2) for x in range(5, 359, 20)]
    return Picture(359, BOOTH_HEIGHT, _block(0, 0, 359, BOOTH_HEIGHT, "#a5e2d8"), stripes, shelf(73), shelf(170))


def _zoomed(x, y, scale, *shapes):
    return place(place(shapes, x=-x, y=-y), scale=scale)


def tabs():
    swatches = [
        flat(f"M0 0L{a}A30 30 0 0 1 {b}Z", SKIN_TINTS[n], transform="translate(41 48)")
        for a, b, n in (("-30 0", "0 -30", 2), ("0 -30", "30 0", 3), ("30 0", "0 30", 7), ("0 30", "-30 0", 5))
    ]
    head = solid([body.HEAD, body.EAR], WHITE, swatches, contour=1.6)
    eye = [faces.open_eye(BLUE, faces.ALMOND, 3.1, over=faces.LASHES)(1)]
    emblems = {
        "skin": _zoomed(39.4, 48, 0.6, head, faces.buttons(), faces.content()),
        "eyes": _zoomed(0.8, -0.6, 2.5, eye),
        "lips": _zoomed(45.7, 61.6, 3.2, faces.red_lips()),
        "hair": _zoomed(
            40, 46, 0.54, tinted(SKIN_TINTS[2], body.head(FRONT)), faces.smiling(), tinted("#ff8a3c", hair.bob(FRONT))
        ),
        "glasses": _zoomed(41.4, 52, 0.76, glasses.heart_shades(FRONT)),
        "tops": _zoomed(40.4, 78.4, 0.92, tinted(GOLD, tops.star_tee(FRONT))),
        "watches": _zoomed(0, 0, 0.74, watches.gold_watch()),
        "bottoms": solid(
            "M-8 -12H8L10.4 12H2.4L0 -3L-2.4 12H-10.4Z",
            DENIM,
            stroke("M-9 -9H9M0 -9v4M-8 -4q4 0 4 -5M8 -4q-4 0 -4 -5", GOLD, 0.7),
            stroke("M-11 11H11", light(DENIM, 0.6), 3),
        ),
        "shoes": _zoomed(37, 109, 1.7, tinted(TEAL, shoes.high_tops(FRONT))),
    }
    plate = [
        _block(-18, -17, 36, 35, light(VIOLET), 9),
        _block(-18, -17, 36, 33, linear("#f2edfd", "#e7dcf7"), 9),
        rect(-18, -17, 36, 35, None, 9),
    ]
    return {
        f"wardrobe_icon_{name}.png": Picture(50, 44, place(plate, emblem, x=25, y=22))
        for name, emblem in emblems.items()
    }


def _mannequin(*shapes):
    """Lines up with the trousers, which the wardrobe shows 7 points lower than the mannequin's picture."""
    return Picture(80, 60, place(shapes, x=-0.5, y=-63))


def _waist():
    return [
        solid("M29.4 79.6H51L51.4 86.4Q42 90.4 29 88.6Z", MANNEQUIN),
        path(oval(40.2, 79.6, 11, 2.8), light(MANNEQUIN, 0.6), width=0.9),
    ]


def leg_holders():
    stand = [path("M22 113v2.6a19 6.4 0 0 0 38 0V113Z", shade(WOOD, 0.15)), ellipse(41, 113, 19, 6.4, light(WOOD, 0.2))]
    return {
        "character_leg_holder_bottom.png": _mannequin(stand, tinted(MANNEQUIN, both_legs(body.leg(FRONT))), _waist()),
        "character_leg_holder_top.png": _mannequin(place(_waist(), x=0.5)),
    }


def pictures():
    return {"wardrobe_background_1.png": frame(), "wardrobe_background_2.png": shelves(), **tabs(), **leg_holders()}
