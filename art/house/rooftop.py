"""The roof that the house stands on.

The house grows over it, so whatever lies within the largest house is flat, and whatever stands up is behind the walls.
"""

import random

from kit.palette import CREAM, GOLD, GREEN, PINK, TEAL, WHITE, light, mix, shade
from kit.svg import circle, line, linear, path, place, radial, rect, star

from .materials import BRIGHTS, CHARCOAL, GLASS, LAMPLIGHT, LEAF, SLATE, SOIL, STEEL, TEAK, WALNUT
from .materials import badge, dot, panel, patch, polar, spread, stroke
from .scenery import Scenery
from .solids import Model, ball, box, cylinder, lathe, ring, slab, star_outline, tube

BACK, FRONT, KERB = 0.6, 12.5, 0.25  # the roof's edges and its parapet's thickness, in tiles
LEVEL = -5  # the underside of the house's floor
STONE, FACADE, PAVING = "#b7a3d6", "#7a5ca8", "#8f7cba"


def paving():
    dice = random.Random(2)
    slabs = [
        patch(y + 0.6, x + 0.6, 38.8, 38.8, mix(PAVING, STONE, dice.uniform(0, 0.22)), 1.5)
        for x in range(40, 480, 40)
        for y in range(40, 480, 40)
    ]
    side = 40 * (FRONT - BACK)
    return patch(40 * BACK, 40 * BACK, side, side, shade(PAVING, 0.2)), slabs


def lawn():
    dice = random.Random(5)
    turf = "#58ad74"
    spots = [(dice.uniform(126, 274), dice.uniform(368, 472)) for _ in range(44)]
    return [
        rect(120, 362, 160, 116, turf, 10, width=0.8),
        [patch(x, 363, 20, 114, light(turf, 0.12)) for x in range(130, 270, 40)],
        [dot(x, y, 1.7, (CREAM, PINK, CREAM, GOLD)[i % 4]) + dot(x, y, 0.6, GOLD) for i, (x, y) in enumerate(spots)],
        place(
            rect(-22, -18, 44, 36, CREAM, 2, width=0.7),
            [patch(x - 2.5, -17.6, 5, 35.2, PINK) for x in spread(4, 10)],
            x=205,
            y=424,
            rotate=12,
        ),
    ]


def pool():
    ripples = [
        stroke(f"M {x} {y} q 5 -5 10 0 t 10 0", WHITE, 1, opacity=0.55)
        for x, y in ((398, 158), (425, 182), (396, 238), (428, 250), (392, 196))
    ]
    return [
        rect(362, 120, 116, 160, "#c08a72", 3, width=0.8),
        [line([(x, 120.5), (x, 279.5)], WALNUT, 0.5, opacity=0.6) for x in range(370, 478, 8)],
        rect(378, 136, 84, 128, CREAM, 16, width=0.8),
        rect(384, 142, 72, 116, "#2f93c4", 11, width=0.7),
        patch(390, 148, 65.6, 109.6, linear("#4fc6e6", "#73e2e4"), 11),
        ripples,
        circle(428, 216, 8.5, None, width=8),
        circle(428, 216, 8.5, None, stroke=CREAM, width=6.6),
        circle(428, 216, 8.5, None, stroke=PINK, width=6.6, stroke_dasharray="6.68", stroke_linecap="butt"),
    ]


def helipad():
    lamps = [circle(*polar(66, angle), 2.6, LAMPLIGHT, width=0.6) for angle in range(0, 360, 30)]
    return place(
        circle(0, 0, 72, "#64509a", width=0.8),
        circle(0, 0, 57, None, stroke=CREAM, width=3.4, opacity=0.85),
        place(star(0, 0, 46, GOLD, stroke=None, opacity=0.9), rotate=-45),
        lamps,
        x=404,
        y=404,
    )


def facade(colour, seed):
    dice, width = random.Random(seed), 50 * (FRONT - BACK)

    def window(x, y):
        lit = dice.random() < 0.55
        glass = linear(LAMPLIGHT, GOLD) if lit else linear("#38286e", "#5b48a0")
        blind = patch(x + 0.5, y + 0.5, 27, dice.choice((6, 12, 18)), dice.choice((PINK, CREAM, TEAL)), opacity=0.75)
        return [
            rect(x, y, 28, 36, glass, 1, width=0.9),
            blind if lit and dice.random() < 0.6 else stroke(f"M {x + 4} {y + 18} l 9 -13", WHITE, 1.4, opacity=0.2),
            stroke(f"M {x + 14} {y} v 36 M {x} {y + 13} h 28", shade(colour, 0.6), 1.1),
            rect(x - 3, y + 36, 34, 3.4, light(colour), 1, width=0.8),
        ]

    storeys = range(26, 330, 66)
    return [
        rect(0, 0, width, 360, colour),
        patch(0, 8, width, 7, shade(colour, 0.4), opacity=0.6),
        [patch(0, y + 50, width, 2.5, shade(colour, 0.25)) for y in storeys],
        [window(width / 2 + x - 14, y) for x in spread(11, 52) for y in storeys],
    ]


def water_tower():
    staves = [line([(x, -20), (x, 20)], WALNUT, 0.5) for x in spread(7, 5.2)]
    legs = Model(
        tube([(18, 0, 0), (15, 0, 82)], 1.6, CHARCOAL),
        (tube([(17, 0, z), (0, 16, z + 36)], 0.7, CHARCOAL) for z in (6, 44)),
    )
    return Model(
        legs.around(4).turn(20),
        cylinder(23, 2.5, CHARCOAL).at(z=81),
        cylinder(20, 36, TEAK).walls(staves).at(z=83),
        (ring(20, 0.9, SLATE).at(z=z) for z in (90, 108)),
        lathe("M 0 0 L 23.5 0 L 23.5 1.5 L 0 17", "#3fa9ac").at(z=119),
        ball(2.2, GOLD).at(z=137),
    )


def star_mast():
    braces = (tube([(7 - z / 24, 0, z), (0, 6.3 - z / 24, z + 17)], 0.5, STEEL) for z in range(4, 100, 19))
    bulbs = [dot(*polar(13 if i % 2 == 0 else 6.6, 36 * i - 90), 1.3, WHITE) for i in range(10)]
    sign = slab(star_outline(19), 4, PINK, 0.8, glow=True).front(badge(0, 0, 7, GOLD), bulbs)
    return Model(Model(tube([(7, 0, 0), (2, 0, 116)], 0.9, STEEL), braces).around(4), sign.turn(-30).at(0, -3, 126))


def air_conditioner():
    blades = [place(path("M 0 0 Q 7 -6 9.5 1 Z", STEEL, width=0.4), rotate=angle) for angle in range(0, 360, 72)]
    louvres = [panel(0, y, 22, 1.6, SLATE) for y in spread(5, 3.4)]
    return Model(
        box(30, 26, 3, CHARCOAL),
        box(34, 30, 24, STEEL, 1.4)
        .walls(louvres)
        .top(circle(0, 0, 11.5, CHARCOAL, width=0.6), blades, dot(0, 0, 2, GLASS))
        .at(z=3),
    )


def planter():
    blossom = [
        dot(x, y, 1.3, colour)
        for (x, y), colour in zip(((-4, -3), (3, -5), (5, 2), (-2, 4)), (PINK, CREAM, GOLD, PINK))
    ]
    shrubs = (
        ball(size, colour).top(blossom).at(x, 0, 17)
        for x, size, colour in ((-17, 10, LEAF), (17, 10.5, LEAF), (0, 12, GREEN))
    )
    boards = [line([(-30, y), (30, y)], WALNUT, 0.5) for y in (-2.4, 2.4)]
    return Model(box(56, 22, 14, TEAK, 0.6).walls(boards).top(panel(0, 0, 52, 18, SOIL)), shrubs)


def festoon(spans):
    """Poles with coloured bulbs slung between them, for an upright plane whose origin is on the ground."""
    poles = [rect(x - 1.2, -54, 2.4, 54, CHARCOAL, 1, width=0.7) for x in range(0, 100 * spans + 1, 100)]
    cable = stroke("M 0 -52 " + "q 50 28 100 0 " * spans, CHARCOAL, 0.9)
    places = [(100 * (span + t / 7), -49.5 + 56 * t / 7 * (1 - t / 7)) for span in range(spans) for t in range(1, 7)]
    glow = radial((0, LAMPLIGHT, 0.6), (1, LAMPLIGHT, 0))
    return (
        poles,
        cable,
        [dot(x, y, 8, glow) + circle(x, y, 2.4, light(BRIGHTS[i % 3]), width=0.6) for i, (x, y) in enumerate(places)],
    )


def pictures():
    roof, rim = Scenery(-13, -90, 986, 670), LEVEL + 6
    roof.draw(
        roof.facing_left(FRONT, BACK, LEVEL, facade(FACADE, 1)),
        roof.facing_right(FRONT, FRONT, LEVEL, facade(shade(FACADE, 0.4), 2)),
        roof.on_ground(paving(), lawn(), pool(), helipad(), z=LEVEL),
        roof.block(BACK, BACK, BACK + KERB, FRONT, LEVEL, rim + 4, STONE),
        roof.block(BACK + KERB, BACK, FRONT, BACK + KERB, LEVEL, rim + 4, STONE),
        roof.facing_left(BACK + KERB / 2, 6.3, rim + 4, festoon(3)),
        roof.facing_right(12.3, BACK + KERB / 2, rim + 4, festoon(3)),
    )
    props = (
        (water_tower(), 4.4, 1.3, 0),
        (star_mast(), 1.3, 3.6, 0),
        (planter(), 8.6, 1.3, 0),
        (planter(), 9.9, 1.3, 0),
        (air_conditioner(), 11.4, 1.33, 0),
        (air_conditioner(), 1.33, 8.6, 1),
        (planter(), 1.3, 10, 1),
        (planter(), 1.3, 11.3, 1),
    )
    for prop in props:
        roof.stand(*prop, z=LEVEL)
    roof.draw(
        # The footings on which the walls stand, level with the floor.
        roof.block(1.86, 1.86, 2, 12.03, LEVEL, 0, STONE),
        roof.block(2, 1.86, 12.03, 2, LEVEL, 0, STONE),
        roof.block(BACK, FRONT - KERB, FRONT - KERB, FRONT, LEVEL - 8, rim, STONE)[1:],
        roof.block(FRONT - KERB, BACK, FRONT, FRONT, LEVEL - 8, rim, STONE),
    )
    return {"background_large_10.png": roof.image}
