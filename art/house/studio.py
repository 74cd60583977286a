"""The recording studio. The band lines up along the left-hand wall; the engineer's things fill the other half."""

from kit.palette import CREAM, DUSK, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import circle, clip, group, line, linear, place, radial, rect

from . import fittings, furniture, ornaments, surfaces, tables
from .materials import BRIGHTS, CHARCOAL, CRIMSON, LACQUER, LAMPLIGHT, NEON, OAK, SLATE, STEEL, TEAK, WALNUT
from .materials import dot, knobs, loudspeaker, panel, patch, spread, stroke
from .scenery import Scenery
from .solids import Model, ball, box, cylinder, slab, tube
from .surfaces import WALL_HEIGHT, WALL_WIDTH

END = 7.82  # a little short of the last tile, so that the walls' thickness fits the picture
THICKNESS = 0.13
LENGTH = WALL_WIDTH * (END - 2)


def papered(covering, length, height=WALL_HEIGHT):
    colour, pattern = covering
    wall, pattern = patch(0, 0, length, height, colour), group(pattern)
    return wall, clip(wall, (place(pattern, x=x) for x in range(-WALL_WIDTH, int(length) + WALL_WIDTH, WALL_WIDTH)))


def boarded(start, end, stain, opacity):
    """Floorboards, stained, over a square of tiles."""
    colour, pattern = surfaces.oak_boards()
    side, pattern = 40 * (end - start), group(pattern)
    floor = patch(40 * start, 40 * start, side, side, colour)
    boards = (place(pattern, x=40 * x, y=40 * y) for x in range(-1, int(end) + 1) for y in range(-1, int(end) + 1))
    return floor, clip(floor, boards), patch(40 * start, 40 * start, side, side, stain, opacity=opacity)


def rug(x, y, width, height, colour):
    lozenges = [
        place(
            rect(-9, -9, 18, 18, shade(colour), stroke=GOLD, width=0.8),
            dot(0, 0, 3, GOLD),
            x=x + width / 2,
            y=y + height / 2 + k,
        )
        for k in spread(int(height / 36), 34)
    ]
    return [
        rect(x, y, width, height, colour, 3, width=0.8),
        rect(x + 5, y + 5, width - 10, height - 10, None, 2, stroke=GOLD, width=2),
        rect(x + 10, y + 10, width - 20, height - 20, None, 1, stroke=CREAM, width=0.9, stroke_dasharray="3 3"),
        lozenges,
    ]


def slats():
    return WALNUT, [
        [
            patch(x + 0.8, 0, 4.6, 76, (OAK, TEAK, light(TEAK, 0.2), OAK)[i % 4])
            for i, x in enumerate(6.25 * n for n in range(8))
        ],
        surfaces.skirting(CHARCOAL),
    ]


def control_window():
    levels = (3, 6, 9, 5, 11, 14, 8, 12, 6, 10, 15, 9, 4, 7, 11, 5, 3)
    wave = [
        line([(x, -level * 0.8), (x, level * 0.8)], (NEON, PINK)[x > 12], 2.4)
        for x, level in zip(spread(17, 5), levels)
    ]
    return [
        panel(0, 0, 112, 44, CHARCOAL, 3),
        panel(0, 0, 104, 36, linear("#1d1856", "#3b3a96"), 2),
        wave,
        stroke("M -46 10 l 16 -24 M -38 12 l 17 -26", WHITE, 2, opacity=0.2),
    ]


def recording_light():
    return (
        dot(0, 0, 20, radial((0, RED, 0.6), (1, RED, 0))),
        panel(0, 0, 24, 12, LACQUER, 4),
        circle(0, 0, 3.6, RED, stroke=light(RED, 0.6), width=1),
        stroke("M -7 -3 q -2 3 0 6 M 7 -3 q 2 3 0 6", light(RED, 0.4), 1),
    )


def mixing_desk():
    channels = [
        [
            line([(x, 3), (x, 13)], INK, 0.8),
            panel(x, 5 + i * 5 % 7, 3.4, 2.2, WHITE),
            [knobs(1, 0, y, colour, x, 1.3) for y, colour in zip((-11, -6.5, -2), BRIGHTS)],
        ]
        for i, x in enumerate(spread(14, 5.8))
    ]
    meters = [
        panel(x, 0, 10, 6, LAMPLIGHT) + line([(x, 2.4), (x + i % 3 * 2 - 2, -2)], RED, 0.6)
        for i, x in enumerate(spread(6, 13))
    ]
    monitor = box(14, 12, 20, LACQUER, 1.2).front(loudspeaker(0, 3, 5.2, GOLD), loudspeaker(0, -6, 2.2))
    cheek = slab("M -18 0 L -16 -31 L 10 -37 L 12 -46 L 20 -46 L 20 0", 3.5, TEAK, 1).turn(90)
    return Model(
        box(86, 3, 26, CHARCOAL).at(0, 17, 8),
        box(86, 32, 5, SLATE, 0.8).top([group(strip) for strip in channels]).tilt(12).at(0, -2, 27),
        tube([(-42, -18, 28), (42, -18, 28)], 2.4, CHARCOAL),
        box(86, 9, 11, CHARCOAL).front(meters).at(0, 15.5, 34),
        cheek.at(44.5).pair(),
        monitor.turn(-14).at(34, 15, 45).pair(),
    )


def swivel_chair():
    return Model(
        Model(tube([(0, 0, 6), (12, 0, 3)], 1.3, STEEL), ball(2, INK).at(12, 0, 2)).around(5),
        cylinder(1.8, 12, STEEL).at(z=5),
        box(25, 24, 6, TEAL, 2.9).at(z=16),
        tube([(0, 8, 16), (0, 15, 17), (0, 15, 32)], 1.5, STEEL),
        box(23, 6, 19, TEAL, 2.9).at(0, 12, 25),
    )


def tape_machine():
    def reel(x):
        holes = [place(dot(0, -4.6, 1.8, WALNUT), rotate=angle) for angle in (0, 120, 240)]
        return place(circle(0, 0, 8, STEEL, width=0.6), holes, dot(0, 0, 1.3, INK), x=x, y=-18)

    units = [
        panel(0, y, 30, 7, SLATE) + knobs(4, 4.5, y, colour, -3) + dot(11, y, 1.2, GREEN)
        for y, colour in zip((7, 16, 25), BRIGHTS)
    ]
    meters = [panel(x, -3, 10, 6, LAMPLIGHT) for x in (-7, 7)]
    return box(38, 24, 62, CHARCOAL, 1.4).front(reel(-8.8), reel(8.8), meters, units)


def pictures():
    room, outside = Scenery(240, 159, 480, 361), 2 - THICKNESS
    records = [place(fittings.gold_record(), x=x, y=-2, scale=0.9) for x in (4, 206)]
    room.draw(
        room.block(2, 2, END, END, -5, 0, WALNUT),
        room.on_ground(
            boarded(2, END, WALNUT, 0.3),
            rug(86, 112, 84, 176, CRIMSON),
            circle(248, 240, 52, VIOLET, width=0.8),
            circle(248, 240, 44, None, stroke=CREAM, width=1.2, stroke_dasharray="5 4"),
        ),
        room.block(outside, outside, 2, END, 0, WALL_HEIGHT, light(CHARCOAL), CREAM),
        room.block(2, outside, END, 2, 0, WALL_HEIGHT, light(CHARCOAL), CREAM),
        room.facing_right(
            END,
            2,
            WALL_HEIGHT,
            papered(surfaces.acoustic_foam(), LENGTH),
            records,
            patch(0, 0, LENGTH, WALL_HEIGHT, DUSK, opacity=0.15),
        ),
        room.facing_left(
            2,
            2,
            WALL_HEIGHT,
            papered(slats(), LENGTH),
            place(control_window(), x=138, y=29),
            place(recording_light(), x=60, y=18),
            place(fittings.padded_door(), x=212),
        ),
    )
    desk_top = tables.height_of("Studio Desk")
    props = (
        (furniture.speaker_tower(), 2.45, 2.45, 1),
        (tape_machine(), 2.35, 3.6, 1),
        (mixing_desk(), 2.95, 5.1, 1),
        (swivel_chair(), 3.85, 5.3, 3),
        (tables.guitar_amp(), 7.4, 2.5, 0),
        (furniture.sofa(TEAL, 78), 4.9, 7.3, 2),
        (furniture.potted_palm().scaled(0.9), 6.2, 7.35, 0),
        (
            Model(
                tables.studio_desk(), ornaments.laptop().at(-9, 0, desk_top), ornaments.lava_lamp().at(17, 4, desk_top)
            ),
            7.2,
            6.3,
            1,
        ),
    )
    for prop in props:
        room.stand(*prop)
    # The room's nearest corner is a picture of its own. It laps a point over the rest, so that no seam shows.
    return {
        "studio_background_back.png": room.cut(240, 200, 480, 320),
        "studio_background_front.png": room.cut(398, 159, 164, 42),
    }
