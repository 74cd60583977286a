"""Models of the small things that stand on a table or on the floor."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey, light, shade
from kit.svg import circle, ellipse, linear

from .furniture import fish, frond, lampshade, pot, weed
from .materials import BRASS, BRIGHTS, CHARCOAL, GLASS, LACQUER, LAMPLIGHT, LEAF, NEON, ORANGE, SLATE, STEEL, TEAK
from .materials import TERRACOTTA, WALNUT
from .materials import badge, blot, dot, heart, knobs, loudspeaker, panel, patch, polar, sparkle, spread, stroke, vinyl
from .solids import Model, ball, box, curve, cylinder, lathe, ring, slab, star_outline, tube


def cactus():
    spines = [
        stroke(f"M {x} {-y} l 0.8 -1", CREAM, 0.5) for x in (-2.4, 0, 2.4) for y in range(13 + (x == 0) * 2, 32, 4)
    ]
    arm = tube(curve((2, 0, 0), (9, 0, -1), (8.5, 0, 8)), 2.5, GREEN)
    flower = Model(ball(1.6, PINK).at(1.9).around(5), ball(1.2, GOLD).at(z=1))
    return Model(
        pot(7.5, 10, TERRACOTTA),
        tube([(0, 0, 10), (0, 0, 28)], 4.4, GREEN).walls(spines),
        arm.at(z=19),
        arm.turn(180).at(z=15),
        flower.at(1, -1, 32.5),
    )


def table_lamp():
    return Model(
        lathe("M 0 0 L 5 0 C 11 6 7 12 2 15 L 1.5 20 L 0 20", grey(0.78), gloss=True),
        lampshade(11.5, 6.5, 15, grey(1), grey(0.9)).at(z=19),
        ring(11.4, 0.8, grey(0.72)).at(z=19),
    )


def tulips():
    def tulip(angle, reach, height, colour):
        x, y = polar(reach, angle)
        petals = ball(2.3, colour).scaled(1, 0.85, 1.55).at(0, 1.1).around(3)
        return Model(
            tube(curve((0, 0, 12), (0, 0, height - 8), (x, y, height)), 0.6, LEAF), petals.at(x, y, height + 2)
        )

    return Model(
        lathe("M 0 0 L 4 0 C 10 5 7 11 3.4 14 L 4.6 18 L 0 17", BLUE, gloss=True).walls(
            [dot(x, -7, 1, WHITE) for x in spread(3, 3.6)]
        ),
        frond(15, GREEN).tilt(48).at(z=16).around(3),
        (tulip(72 * i + 20, 8, 27 + i % 2 * 3, (RED, GOLD, PINK, VIOLET, ORANGE)[i]) for i in range(5)),
        tulip(0, 0.5, 35, PINK),
    )


def laptop():
    keycaps = [patch(x - 1, y - 3.4, 2, 1.7, CHARCOAL, 0.3) for x in spread(9, 2.6) for y in spread(3, 2.3)]
    tracks = [
        patch(x, y, width, 2.2, colour, 0.6)
        for x, y, width, colour in (
            (-10, -6, 12, PINK),
            (-5, -2.8, 14, GOLD),
            (-10, 0.4, 7, NEON),
            (0, 0.4, 9, NEON),
            (-7, 3.6, 13, GREEN),
        )
    ]
    lid = Model(
        box(28, 1.6, 20, STEEL, 0.7).back(badge(0, 0, 4.5, PINK), heart(8, 5, 0.5, TEAL)),
        box(24.5, 0.4, 16, LACQUER, glow=True).front(tracks, stroke("M 3 -8 v 16", WHITE, 0.4)).at(0, -0.8, 2.2),
    )
    return Model(
        box(28, 19, 2, STEEL, 0.9).top(keycaps, panel(0, 5.6, 8, 4.4, light(STEEL))).at(y=-2),
        lid.tilt(-14).at(0, 7, 1.4),
    )


def boombox():
    face = (
        [loudspeaker(x, 2, 5.4, GOLD) for x in (-10.4, 10.4)],
        panel(0, 3, 8, 6.5, GLASS),
        knobs(2, 3.4, 3, CHARCOAL, radius=0.9),
        panel(0, -6, 22, 2.6, CREAM),
        stroke("M 4 -7 v 2", RED, 0.7),
    )
    return Model(
        box(34, 11, 19, PINK, 2, gloss=True).front(*face).back(panel(0, 3, 18, 7, shade(PINK, 0.15))),
        Model(box(2.6, 3, 2, colour, 0.4).at(x, -2, 18.6) for x, colour in zip(spread(4, 3.4), BRIGHTS[1:])),
        tube([(-13, 1, 18), (-12, 1, 25), (12, 1, 25), (13, 1, 18)], 1, STEEL, gloss=True),
        tube([(14, 4, 18), (7, 4, 35)], 0.4, STEEL),
    )


def lava_lamp():
    wax = [
        ellipse(x, y, rx, ry, GOLD, stroke=None)
        for x, y, rx, ry in ((0, -12.5, 5, 2.6), (-1, -19, 2.2, 2.8), (1, -25, 1.5, 1.9))
    ]
    liquid = patch(-8, -31, 16, 21, linear(VIOLET, PINK))
    return Model(
        lathe("M 0 0 L 7 0 L 3.6 6 L 6.4 12 L 0 12", STEEL, gloss=True),
        lathe("M 0 11 L 6.2 11 Q 6.8 15 3.4 31 L 0 31", PINK, glow=True).walls(liquid).front(wax).back(wax).turn(45),
        lathe("M 0 30.5 L 3.6 30.5 L 2.2 36 L 0 36", STEEL, gloss=True),
    )


def goldfish_bowl():
    return Model(
        cylinder(7.5, 3, "#ffdf9e", 1.2).top(
            [dot(*polar(4.5, 50 * i), 1.1, colour) for i, colour in enumerate(BRIGHTS)]
        ),
        weed(12, GREEN).at(-4, 6, 3),
        ring(8.4, 0.9, light(GLASS, 0.5)).at(z=23),
        fish(ORANGE).scaled(1.4).at(2, -2, 11.5),
        lathe("M 0 0 L 7 0 C 15 4 15 14 11.2 18.5 L 0 18.5", "#4fd0f0", opacity=0.8, outlined=False),
        lathe("M 0 0 L 7 0 C 16 4 16 18 8 23 L 0 23", GLASS, opacity=0.4, gloss=True),
    )


def gramophone():
    ribs = [stroke("M 0 0 L {} {}".format(*polar(12, angle)), TEAK, 0.45) for angle in range(0, 360, 45)]
    horn = lathe("M 0 0 L 2 0 Q 3 11 12 16 L 12 17 L 10.5 17 Q 4 14 0 8", BRASS, gloss=True).top(
        ribs, dot(0, 0, 3, WALNUT)
    )
    return Model(
        box(23, 23, 2, WALNUT, 0.6),
        box(20, 20, 7, TEAK).walls(panel(0, 0, 14, 3.6, WALNUT)).at(z=2),
        cylinder(9, 1.2, INK).top(vinyl(0, 0, 9, RED)).at(z=9),
        tube([(10, 0, 5), (14, 0, 5), (14, 0, 9), (16, 0, 9)], 0.7, BRASS),
        tube([(0, 10, 13), (4, -2, 11.5)], 0.7, STEEL),
        tube(curve((0, 11, 6), (0, 15, 20), (0, 8, 25)), 1.3, BRASS, flare=2, gloss=True),
        horn.tilt(58).at(0, 8.5, 24.6),
    )


def ginger_cat():
    fur, stripe = "#ffa04d", "#d96a2b"
    face = (
        ellipse(0, 3, 4, 2.8, CREAM, stroke=None),
        [ellipse(x, -1.2, 1.3, 1.7, INK, stroke=None) + dot(x - 0.4, -1.9, 0.55, WHITE) for x in (-3.3, 3.3)],
        blot("M -1.1 0.9 h 2.2 l -1.1 1.4 Z", PINK),
        stroke("M -2 3.2 q 1.2 1 2 -0.9 q 0.8 1.9 2 0.9 M 4.4 1.6 l 3 -0.6 M -4.4 1.6 l -3 -0.6", INK, 0.4),
        stroke("M 0 -7 v 2.8 M -2.2 -6.8 v 1.8 M 2.2 -6.8 v 1.8", stripe, 0.9),
    )
    bands = [stroke(f"M -6 {y} q 6 2 12 0", stripe, 1.2) for y in (-14, -10, -6)]
    ear = slab("M -3.2 0 L 0 -6.5 L 3.2 0", 2.2, fur, 0.8).front(blot("M -1.5 -1 L 0 -4.4 L 1.5 -1", light(PINK)))
    head = Model(
        ball(7.6, fur).front(*face).back(stroke("M -4 -2 h 8 M -3 1 h 6", stripe, 1.1)).scaled(1.15, 1, 0.95),
        ear.roll(22).at(4.4, 0, 4.6).pair(),
    )
    return Model(
        lathe("M 0 0 L 6 0 C 11 2 8 12 4 19 L 0 19", fur)
        .front(ellipse(0, -10, 3.4, 6, CREAM, stroke=None))
        .back(bands)
        .sides(bands),
        ball(4.4, fur).at(5.6, 0, 4.2).pair(),
        Model(tube([(2.8, -5, 11), (2.8, -7.4, 2)], 1.8, fur), ball(2.2, CREAM).at(2.8, -8.2, 1.8)).pair(),
        tube(curve((0, 7, 2), (12, 12, 1), (15, 4, 4), (13, 4, 15)), 1.9, fur),
        ball(2.1, CREAM).at(13, 4, 15.5),
        ring(4.6, 1, TEAL).at(z=17),
        ball(1.3, GOLD).at(0, -5.8, 15.4),
        head.tilt(-14).at(0, -1.5, 24),
    )


def party_cake():
    def tier(size, height, colour):
        drips = Model(
            tube(
                [(size - 0.8, 0, height - 1), (size - 0.8, 0, height - 3 - i % 2 * 1.6)], 1.4, CREAM, outlined=False
            ).turn(360 * i / 16)
            for i in range(16)
        )
        return Model(cylinder(size, height, colour, 1).top(dot(0, 0, size, CREAM)), drips)

    candle = Model(cylinder(0.8, 6, TEAL), ball(1.2, GOLD, glow=True).scaled(1, 1, 1.6).at(z=8))
    return Model(
        lathe("M 0 0 L 7 0 L 2.5 2.5 L 3 4 L 15 5 L 15 6.2 L 0 6.2", STEEL, gloss=True),
        tier(12.5, 9, PINK).at(z=6),
        ball(1.6, RED, gloss=True).at(10.2, 0, 16).around(8),
        tier(7.6, 8, VIOLET).at(z=15),
        candle.at(3.8, 0, 23).around(3),
    )


def mirror_ball():
    size, tones = 11, (WHITE, STEEL, GLASS, light(VIOLET, 0.5), STEEL, light(PINK, 0.5), WHITE)
    rows = ((-62, 7), (-38, 12), (-13, 15), (13, 15), (38, 12), (62, 8), (84, 1))
    mirrors = (
        box(4, 4, 0.6, tones[(i * 3 + count) % 7], outlined=False).at(z=size).roll(90 - latitude).turn(360 * i / count)
        for latitude, count in rows
        for i in range(count)
    )
    return Model(
        lathe("M 0 0 L 9 0 L 8 3.5 L 1.5 5 L 1.5 11 L 0 11", LACQUER, gloss=True),
        Model(ball(1.2, colour, glow=True).at(*polar(8.4, 360 * i / 7), 2.4) for i, colour in enumerate(BRIGHTS)),
        Model(ball(size + 0.3, SLATE), mirrors).at(z=21),
    )


def star_trophy():
    figure = slab(star_outline(12), 4.5, GOLD, 1.6)
    facets = badge(0, 0, 6.5, LAMPLIGHT) + sparkle(-2, -2, 3)
    return Model(
        box(18, 15, 3, LACQUER, 0.6),
        box(14, 11, 7, LACQUER).front(panel(0, 0, 10, 4, BRASS), stroke("M -3 0 h 6", WALNUT)).at(z=3),
        lathe("M 0 10 L 5 10 Q 1 13 1.8 17 Q 4 19 1.6 21 L 1.4 27 L 0 27", BRASS, gloss=True),
        figure.front(facets).back(circle(0, 0, 2.5, PINK, width=0.4)).at(z=32),
    )
