"""Backstage. Its props stand on the tiles that cannot be walked on, and the way to the stage leaves by tile (2, 6)."""

from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import Picture, blur, circle, clip, ellipse, line, linear, path, place, polygon, rect

from . import fittings, furniture, ornaments, surfaces, tables
from .materials import BRASS, BRIGHTS, CHARCOAL, CRIMSON, LACQUER, LAMPLIGHT, STEEL
from .materials import badge, bolt, dot, heart, knobs, loudspeaker, panel, patch, sparkle, spread, stroke
from .scenery import Scenery
from .solids import Model, ball, box, curve, lathe, slab, tube
from .studio import boarded

AREA = (240, 200, 480, 320)
LENGTH, HEIGHT = 305, 252  # of each wall, enough to fill the screen
OPENING, OPENING_HEIGHT = (186, 256), 112  # the way to the stage, along the right-hand wall


def brickwork():
    """A wall whose origin is on the floor."""
    bricks = surfaces.courses(25, 9, ("#6b4592", "#744b9a", "#634089", "#7b4f9b"), 1, 1, HEIGHT)
    return [
        patch(0, -HEIGHT, LENGTH, HEIGHT, "#4b3172"),
        clip(patch(0, -HEIGHT, LENGTH, HEIGHT, WHITE), (place(bricks, x=x, y=-HEIGHT) for x in range(-50, LENGTH, 50))),
        patch(0, -HEIGHT, LENGTH, HEIGHT, linear((0.15, INK, 0.85), (0.7, INK, 0))),
        rect(0, -7, LENGTH, 7, LACQUER, width=0.7),
    ]


def truss(lamps):
    def lamp(x, colour):
        beam = polygon(
            [(-4, 12), (4, 12), (30, 105), (-30, 105)], linear((0, colour, 0.5), (1, colour, 0)), stroke=None
        )
        return place(
            beam,
            rect(-6, 0, 12, 13, LACQUER, 2.5, width=0.8),
            ellipse(0, 13, 6, 2.6, light(colour, 0.6), width=0.7),
            x=x,
            y=-122,
        )

    bars = f"M 0 -134 H {LENGTH} M 0 -123 H {LENGTH} M 0 -123 " + "l 8 -11 l 8 11 " * 19
    return [lamp(*each) for each in lamps], stroke(bars, INK, 3), stroke(bars, STEEL, 1.5)


def press_door():
    """Photographers' flashes go off behind its windows."""
    leaves = [
        [
            panel(x, -39, 23, 78, RED),
            circle(x, -56, 7.5, STEEL, width=0.7),
            circle(x, -56, 5.6, LAMPLIGHT, width=0.5),
            panel(x, -33, 18, 3, STEEL, 1.5),
            panel(x, -6, 19, 8, STEEL),
        ]
        for x in (-11.5, 11.5)
    ]
    camera = (
        panel(0, -91, 26, 14, GREEN, 2)
        + patch(-7, -94.5, 14, 8.5, WHITE, 1.5)
        + patch(-3, -96.2, 6, 3, WHITE, 1)
        + dot(0, -90.3, 2.7, GREEN)
    )
    return [panel(0, -41, 53, 82, CHARCOAL), leaves, camera, sparkle(-10, -58, 11), sparkle(13, -54, 7)]


def stage_glimpse():
    left, right = OPENING
    opening = patch(left, -OPENING_HEIGHT, right - left, OPENING_HEIGHT + 0.5, linear(VIOLET, PINK, GOLD, LAMPLIGHT))
    beams = [
        polygon([(x, -112), (x - 26 + lean, -20), (x + lean, -20)], WHITE, stroke=None, opacity=0.28)
        for x, lean in ((208, 6), (228, 22), (246, -4))
    ]
    crowd = [
        dot(x, -41 - i % 2 * 4 - (x - left) * 0.1, 4.4, DUSK)
        + stroke(f"M {x + 4} {-38 - (x - left) * 0.1} l {i % 3 - 0.5} -15", DUSK, 1.8)
        for i, x in enumerate(range(left + 4, right, 8))
    ]
    return opening, clip(
        opening,
        beams,
        crowd,
        patch(left, -42, 70, 16, DUSK),
        patch(left, -28, 70, 29, linear(LAMPLIGHT, "#f3b866")),
        sparkle(216, -78, 4),
        sparkle(236, -90, 3),
    )


def drape():
    """A curtain that hangs right of the origin."""
    outline = f"M -14 {-OPENING_HEIGHT} H 22 V 0 H -2 Q -1 -22 5 -38 Q -12 -62 -14 {-OPENING_HEIGHT}"
    folds = stroke(
        "M -5 -110 Q -3 -66 9 -40 Q 4 -20 5 -2 M 5 -110 Q 6 -70 13 -40 L 12 -2 M 14 -110 L 17 -40 L 18 -2",
        shade(CRIMSON, 0.4),
        1.3,
    )
    return path(outline, CRIMSON, width=1), folds, panel(13, -38, 19, 4, GOLD, 2)


def pelmet():
    left, right = OPENING[0] - 16, OPENING[1] + 16
    swags = f"q {-(right - left) / 8} 11 {-(right - left) / 4} 0 " * 4
    return path(f"M {left} -121 H {right} v 12 {swags} Z", CRIMSON, width=1), line(
        [(left + 1, -117), (right - 1, -117)], GOLD, 1.6
    )


def near_curtain():
    return place(drape(), x=OPENING[1] - 6)


def broken_amp():
    cabinet = box(44, 28, 42, CHARCOAL, 2).front(
        panel(0, 0, 38, 36, INK, 2), [loudspeaker(x, y, 8, BRASS) for x in (-9.5, 9.5) for y in (-9, 9)]
    )
    head = box(42, 24, 15, CHARCOAL, 2).front(panel(0, 2, 36, 7, GOLD), knobs(6, 5, 2, INK), dot(15, -4, 1.3, RED))
    leads = (
        tube(curve((x, -12, 48), (x, -26, 54), (x + 9, -22, 30), (x + 5, -17, z)), 0.9, colour)
        for x, z, colour in ((-12, 26, PINK), (6, 33, TEAL))
    )
    spark = slab("M 1.5 -6 L -3.5 1 L -0.5 1 L -1.5 6 L 3.5 -1.5 L 0.5 -1.5", 1, GOLD, glow=True).scaled(1.3).turn(45)
    return Model(cabinet, head.turn(6).at(z=42), leads, spark.roll(25).at(24, -10, 58), spark.roll(-20).at(-22, -8, 62))


def recycling_bins():
    return Model(
        tables.recycling_bin(colour).scaled(scale).at(x, y)
        for colour, scale, x, y in ((BLUE, 1.15, -13, 9), (GREEN, 1.15, 13, 9), (RED, 0.9, 0, -13))
    )


def velvet_rope():
    post = Model(
        lathe("M 0 0 L 7 0 Q 6 3 1.3 4 L 1.3 32 L 0 32", BRASS, gloss=True), ball(3, BRASS, gloss=True).at(z=34)
    )
    return Model(post.at(18).pair(), tube(curve((-17, 0, 30), (0, 0, 8), (17, 0, 30)), 1.7, CRIMSON))


def floor_monitor():
    wedge = slab("M -13 0 L -13 -5 L 4 -19 L 13 -12 L 13 0", 32, CHARCOAL, 1.2).turn(90)
    grille = box(27, 17, 0.8, INK).top(loudspeaker(-4, 0, 7, TEAL), loudspeaker(8.5, 0, 3.4)).tilt(39.5).at(0, -4.5, 12)
    return Model(wedge, grille)


def stacked_cases():
    return Model(
        tables.road_case(46, 40, 34, CHARCOAL, badge(-9, 6, 5.5, GOLD), bolt(9, 6, 0.9, PINK)),
        tables.road_case(36, 28, 28, TEAL, heart(0, 5, 1, PINK)).turn(10).at(z=31),
    )


def floor_marks():
    chevrons = [
        stroke(f"M 248 {x + 9} l 12 -9 l 12 9", GOLD, 3.6, stroke_linecap="butt", opacity=0.9) for x in (98, 120, 142)
    ]
    spill = polygon(
        [(229, 80), (285, 80), (320, 210), (195, 210)], linear((0, LAMPLIGHT, 0.7), (1, LAMPLIGHT, 0)), stroke=None
    )
    red_carpet = rect(80, 240, 92, 40, CRIMSON, width=0.7) + stroke(
        "M 80 244 h 91 M 80 276 h 91", GOLD, 1.2, stroke_linecap="butt"
    )
    cable = "M 214 106 C 226 150 190 170 210 200 S 290 190 300 150"
    return [
        blur(22, dot(225, 215, 85, LAMPLIGHT, opacity=0.2)),
        rect(112, 112, 92, 50, TEAL, 22, width=0.7),
        rect(117, 117, 82, 40, None, 18, stroke=CREAM, width=1, stroke_dasharray="4 3"),
        blur(5, spill),
        chevrons,
        red_carpet,
        stroke(cable, INK, 1.6),
        [
            patch(x, y, 3, 2, BRIGHTS[i % 5])
            for i, (x, y) in enumerate(
                ((238, 96), (282, 118), (236, 150), (276, 168), (290, 96), (252, 186), (228, 124))
            )
        ],
    ]


def arrow():
    outline = "M 10 3 H 24 V 19 H 31.5 L 17 37 L 2.5 19 H 10 Z"
    bulbs = [circle(17, 18 + y, 1.7, WHITE, width=0.5) for y in spread(4, 6.4)]
    return Picture(
        34,
        40,
        path(outline, CREAM, stroke=CREAM, width=4.4),
        path(outline, linear(LAMPLIGHT, GOLD, "#ff9a2e"), width=1.6),
        bulbs,
    )


def pictures():
    room, front = Scenery(*AREA), Scenery(*AREA)
    posters = [
        place(poster(), x=x, y=-112)
        for poster, x in ((fittings.gig_poster, 135), (fittings.star_poster, 180), (fittings.neon_note, 228))
    ]
    room.draw(
        room.on_ground(boarded(1.9, 13, "#4a2a6e", 0.6), floor_marks()),
        room.facing_right(
            2 + LENGTH / 50,
            2,
            0,
            brickwork(),
            posters,
            place(press_door(), x=80),
            patch(0, -HEIGHT, LENGTH, HEIGHT, DUSK, opacity=0.14),
            truss(((30, TEAL), (140, PINK), (225, GOLD))),
        ),
        room.facing_left(
            2,
            2,
            0,
            brickwork(),
            place(fittings.wall_clock(), x=8, y=-118),
            stage_glimpse(),
            place(drape(), x=OPENING[0] + 6, flip=True),
            near_curtain(),
            truss(((70, GOLD), (130, PINK))),
            pelmet(),
        ),
    )
    table_top = tables.height_of("Coffee Table")
    props = (
        (furniture.potted_palm(), 2.5, 2.5, 0),
        (furniture.dressing_table(), 2.35, 3.5, 1),
        (furniture.sofa(GOLD), 3.5, 2.4, 0),
        (Model(tables.flight_case(), ornaments.tulips().at(z=tables.height_of("Flight Case"))), 2.4, 4.5, 1),
        (recycling_bins(), 4.55, 2.5, 0),
        (Model(tables.coffee_table(), ornaments.party_cake().scaled(0.85).at(z=table_top)), 3.55, 3.5, 0),
        (broken_amp(), 2.4, 5.4, 1),
        (
            Model(
                tables.diner_table().scaled(0.75),
                ornaments.boombox().scaled(0.8).at(z=0.75 * tables.height_of("Diner Table")),
            ),
            3.5,
            4.5,
            1,
        ),
        (velvet_rope(), 7.3, 2.5, 1),
        (stacked_cases(), 2.5, 7.5, 1),
        (floor_monitor(), 3.5, 7.5, 1),
    )
    for prop in props:
        room.stand(*prop)

    # What hides the star on the way to the stage is the room's own picture, cut to the near curtain and the cases.
    beyond = patch(OPENING[1], -OPENING_HEIGHT, LENGTH - OPENING[1], OPENING_HEIGHT, WHITE)
    front.draw(front.facing_left(2, 2, 0, beyond, near_curtain()))
    front.stand(stacked_cases(), 2.5, 7.5, 1, shadow=False)
    mask, front.image = front.image.getchannel("A"), room.image.copy()
    front.image.putalpha(mask)
    return {"backstage.png": room.image, "boxes.png": front.cut(640, 240, 80, 190), "backstage_arrow.png": arrow()}
