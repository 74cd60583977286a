"""Models of the things that other things stand on, and the rubbish."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey, light, shade
from kit.svg import circle, line, path

from .catalogue import TABLES
from .materials import BRASS, BRIGHTS, CARDBOARD, CHARCOAL, FINE, MARBLE, OAK, ORANGE, SLATE, STEEL, TEAK, WALNUT
from .materials import badge, blot, bolt, dot, grain, heart, knobs, loudspeaker, panel, patch, spread, stroke
from .materials import veins, vinyl
from .solids import Model, ball, box, curve, cylinder, lathe, ring, slab, tube
from .tracer import RISE


def height_of(name):
    """The height at which the catalogue says that things stand on it."""
    return next(item.top for item in TABLES if item.name == name) / RISE


def splayed_legs(x, y, height, colour):
    return tube([(x + 2, y + 2, 1.2), (x, y, height)], 1.2, colour, flare=2).corners()


def coffee_table():
    top = height_of("Coffee Table")
    return Model(
        splayed_legs(18, 11, top - 4, WALNUT),
        box(36, 22, 1.5, TEAK).at(z=5),
        box(13, 16, 1.6, PINK).top(badge(0, 0, 4, CREAM)).turn(12).at(7, -5, 6.5),
        box(48, 34, 3.6, OAK, 1.6).top(grain(46, 32, WALNUT)).at(z=top - 3.6),
    )


def side_table():
    top = height_of("Side Table")
    inlay = circle(0, 0, 14.5, None, stroke=grey(0.8), width=0.8)
    return Model(
        lathe(f"M 0 0 L 13 0 L 13 1.5 C 2 3 2 6 2.5 13 Q 2.5 20 8 {top - 3} L 0 {top - 3}", grey(0.86), gloss=True),
        cylinder(18, 3.4, grey(0.96), 1.5).top(inlay).at(z=top - 3.4),
    )


def chest_of_drawers():
    top = height_of("Chest of Drawers")
    drawers = (
        Model(box(33, 2, 6.4, colour, 0.7), ball(1.4, BRASS, gloss=True).at(8, -1.8, 3.2).pair()).at(
            0, -14, 5.4 + 7.2 * i
        )
        for i, colour in enumerate((TEAL, GOLD, PINK))
    )
    return Model(
        splayed_legs(14, 9, 5, WALNUT),
        box(38, 28, top - 6.5, CREAM).sides(panel(0, 0, 20, 16, shade(CREAM, 0.08))).back(grain(36, 22, TEAK)).at(z=4),
        drawers,
        box(41, 31, 2.6, OAK, 1).top(grain(39, 29, WALNUT)).at(z=top - 2.6),
    )


def diner_table():
    top = height_of("Diner Table")
    gingham = [
        patch(x - 2, -22, 4, 44, RED, opacity=0.55) + patch(-22, x - 2, 44, 4, RED, opacity=0.55) for x in spread(5, 8)
    ]
    return Model(
        lathe("M 0 0 L 14 0 L 14 1.5 Q 4 3 3 7 L 0 7", STEEL, gloss=True),
        cylinder(2.6, top - 4, STEEL, gloss=True),
        box(44, 44, 4, STEEL, 1.5, gloss=True).walls(line([(-22, 0), (22, 0)], SLATE)).at(z=top - 4.4),
        box(41, 41, 0.6, WHITE).top(gingham).at(z=top - 0.6),
    )


def cardboard_box():
    top, tape, print_ = height_of("Cardboard Box"), light(CARDBOARD, 0.75), shade(WALNUT, 0.1)
    this_way_up = [stroke(f"M {x} 8 v -6 m -1.8 2 l 1.8 -2 l 1.8 2", print_, 0.9) for x in (7.5, 12.5)]
    tape_end = path("M -3 -13 v 10 l 1.5 -1 l 1.5 1 l 1.5 -1 l 1.5 1 v -10", tape, width=0.35)
    label = panel(-9, 4, 9, 7, WHITE) + stroke("M -11.5 2.5 h 5 M -11.5 5.5 h 3", PINK, 0.8)
    return (
        box(34, 30, top, CARDBOARD)
        .top(panel(0, 0, 6, 34, tape), line([(0, -15), (0, 15)], TEAK, 0.4))
        .front(tape_end, this_way_up, label)
        .back(tape_end, this_way_up)
        .sides(patch(-5, -7, 10, 3.2, print_, 1.6), badge(0, 4, 4, None))
    )


def rubbish():
    crumples = stroke("M -4 -2 l 3 1 l 2 -3 M -1 -1 l 1 4 l 4 -1 M 0 3 l -3 1", SLATE, 0.45)
    paper = Model(box(7, 7, 7, WHITE, 1.6).walls(crumples).top(crumples).at(z=-3.5).tilt(35).roll(25), ball(4, WHITE))
    can = Model(
        cylinder(3.8, 11, RED, gloss=True).walls(stroke("M -4 2 q 4 -5 8 -3", WHITE, 1.6)),
        cylinder(3.3, 12.4, STEEL).top(dot(0, 1, 1.1, INK)).at(z=-0.7),
    )
    sack = lathe("M 0 0 L 8 0 C 15 2 13 15 2.5 20 L 6 26 L 0 24", "#5d6f8e", gloss=True)
    folds = stroke("M -1 -18 q -5 5 -6 11 M 2 -18 q 3 4 3 8", CHARCOAL, 0.6)
    peel = tube(curve((0, 0, 6), (1, 0, 1), (3, 0, 0.5), (8, 0, 1.5)), 2, GOLD, flare=0.9).around(3)
    return Model(
        Model(sack.walls(folds), ring(2.8, 1, GOLD).at(z=20)).roll(6).at(-2, 4),
        can.roll(90).turn(30).at(6, -13, 3.8),
        paper.at(-16, -7, 4),
        paper.scaled(0.8).turn(70).at(12, 15, 3.2),
        Model(peel, tube([(0, 0, 6), (0.6, 0, 9)], 0.9, WALNUT)).at(-5, -17),
    )


def record_cabinet():
    top = height_of("Record Cabinet")
    sleeves = (
        box(2.5, 22, 15 - i % 3, BRIGHTS[i * 3 % 7]).front(patch(-2, i % 4 - 4, 4, 2, CREAM)).at(x - 11, -2, 8)
        for i, x in enumerate(spread(7, 2.7))
    )
    return Model(
        splayed_legs(18, 9, 6, CHARCOAL),
        box(46, 28, 2, TEAK).at(z=6),
        box(2, 28, top - 9, TEAK).sides(grain(26, 18, WALNUT)).at(22, 0, 7).pair(),
        box(44, 2, top - 9, WALNUT).back(grain(42, 18, TEAK)).at(0, 13, 7),
        sleeves,
        box(21, 26, top - 10.5, CREAM).front(vinyl(0, 0, 6.8, PINK)).at(10.5, -0.5, 8),
        box(48, 30, 2.6, TEAK, 1).top(grain(46, 28, WALNUT)).at(z=top - 2.6),
    )


def guitar_amp():
    top, cloth = height_of("Guitar Amp"), "#d8bd8f"
    weave = [line([(x, -3), (x, 13)], shade(cloth, 0.25), 0.35) for x in spread(15, 2)]
    controls = (
        panel(0, -9.5, 32, 6.5, GOLD) + knobs(5, 4.6, -9.5, CHARCOAL, -2, 1.5) + circle(13, -9.5, 1.2, RED, width=0.4)
    )
    return Model(
        cylinder(2, 2.5, INK).at(14, 8).corners(),
        box(38, 26, top - 2, CHARCOAL, 2.2)
        .front(
            controls,
            panel(0, 4.5, 32, 18, cloth, 2),
            weave,
            dot(0, 4.5, 7.5, CHARCOAL, opacity=0.55),
            bolt(0, 4.5, 0.9, CREAM),
        )
        .back(panel(0, 3, 30, 16, INK), loudspeaker(0, 3, 7, SLATE), knobs(3, 6, -10, ORANGE))
        .sides(panel(0, -7, 11, 4, INK, 2))
        .at(z=2),
        Model(box(5, 5, 5, STEEL, 2, gloss=True).at(16.9, 10.9, z) for z in (1.7, top - 4.7)).corners(),
    )


def studio_desk():
    top = height_of("Studio Desk")
    units = [
        panel(0, y, 12, 5.5, SLATE) + knobs(3, 3.4, y, colour, radius=0.9) for y, colour in zip(spread(3, 7), BRIGHTS)
    ]
    return Model(
        box(15, 30, top - 3, CHARCOAL).front(units).back(units).at(16).pair(),
        box(52, 36, 3, OAK, 1.2).top(grain(50, 34, WALNUT)).at(z=top - 3),
    )


def road_case(width, depth, height, colour, *stickers):
    """A touring case on castors, `height` tall with them."""
    tall = height - 4
    lid = panel(0, -tall / 5, 70, 2, STEEL)
    catches = [panel(x, -tall / 5, 4.5, 6, STEEL) + dot(x, -tall / 5, 1, CHARCOAL) for x in spread(2, width / 2)]
    handle = panel(0, tall / 6, 12, 7, STEEL) + stroke(f"M -3.5 {tall / 6 - 1.5} v 3 h 7 v -3", INK, 0.9)
    x, y = width / 2 - 0.8, depth / 2 - 0.8
    edging = Model(
        box(2.2, 2.2, tall, STEEL).at(x, y, 4).corners(),
        Model(box(2.2, depth, 2.2, STEEL).at(x, 0, z).pair() for z in (3.9, height - 2)),
        Model(box(width, 2.2, 2.2, STEEL).at(0, side, z) for side in (-y, y) for z in (3.9, height - 2)),
        Model(ball(2.5, STEEL, gloss=True).at(x, y, z) for z in (5, height - 1.2)).corners(),
    )
    return Model(
        cylinder(2.6, 2.4, INK).roll(90).at(x - 5, y - 3, 2.6).corners(),
        box(width, depth, tall, colour).walls(lid).front(catches, *stickers).back(*stickers).sides(handle).at(z=4),
        edging,
    )


def flight_case():
    return road_case(
        42,
        30,
        height_of("Flight Case"),
        VIOLET,
        badge(-10, 5, 4.4, GOLD),
        heart(1, 5, 0.8, PINK),
        bolt(11, 5, 0.7, TEAL),
    )


def mini_fridge():
    top, enamel = height_of("Mini Fridge"), "#7fdccb"
    note = (
        panel(-3, 2, 9, 11, WHITE)
        + stroke("M -5.5 1 h 5 M -5.5 4 h 3.5", SLATE, 0.6)
        + circle(-3, -3, 1.4, PINK, width=0.4)
    )
    return Model(
        cylinder(2, 3, STEEL).at(11, 9).corners(),
        box(31, 26, top - 2, enamel, 3.5, gloss=True)
        .back([panel(0, y, 20, 1.6, SLATE) for y in spread(7, 3.6)])
        .at(0, 2, 2),
        box(30, 5, top - 4, enamel, 2.4, gloss=True)
        .front(note, badge(-6, -10, 3, GOLD), dot(3, -9, 1.5, BLUE))
        .at(0, -13, 3),
        tube([(10, -15, 17), (10, -18, 18), (10, -18, 28), (10, -15, 29)], 1.1, STEEL, gloss=True),
    )


def marble_pedestal():
    top = height_of("Marble Pedestal")
    return Model(
        box(32, 32, 4, MARBLE, 0.8).top(veins()),
        ring(11.5, 2, BRASS, gloss=True).at(z=5.5),
        cylinder(2.7, top - 10, MARBLE).at(8.6, 0, 5).around(12),
        ring(11.5, 2, BRASS, gloss=True).at(z=top - 6),
        box(30, 30, 4.5, MARBLE, 0.8)
        .top(veins())
        .walls([badge(x, 0, 1.5, BRASS) for x in spread(5, 5.5)])
        .at(z=top - 4.5),
    )


def recycling_bin(colour=GREEN):
    """Backstage scenery."""
    arrows = blot("M 0 -19 l 4 6 h -2.4 v 5 h -3.2 v -5 h -2.4 Z", WHITE)
    lining = circle(0, 0, 8.6, INK, width=FINE)
    return Model(
        lathe("M 0 0 L 8 0 L 10.5 25 L 0 25", colour, gloss=True).top(lining).walls(arrows),
        ring(10, 1.4, light(colour)).at(z=25),
        slab("M -3 0 L -4 -4 L -1 -7 L 3 -6 L 4 -2 L 2 0", 6, WHITE, 1.5).at(1, 0, 23),
    )
