"""Models of the thirteen instruments."""

from kit.palette import BLUE, CREAM, GOLD, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import circle, ellipse, line, path, radial

from .materials import BRASS, BRIGHTS, CHARCOAL, CRIMSON, FINE, LACQUER, NEON, OAK, ORANGE, SLATE, STEEL, TEAK, WALNUT
from .materials import badge, blot, bolt, dot, knobs, panel, patch, piano_keys, quavers, spread, stroke, vinyl
from .solids import Model, ball, box, curve, cylinder, disc, lathe, ring, slab, tube

# Instruments whose player stands behind them start a quarter turn on, so that they face the room in the studio.
HEAD_START = {"microphone": 1, "drums": 1}


def chrome(points, radius=0.9):
    return tube(points, radius, STEEL, gloss=True)


def tripod(height, reach=10, colour=STEEL):
    legs = tube([(0, 0, reach * 0.9), (0, reach, 0.8)], 0.8, colour).around(3)
    return Model(legs, tube([(0, 0, 5), (0, 0, height)], 0.9, colour, gloss=True))


def strings(count, bottom, top, y):
    return Model(
        tube([(x * 1.3, y, bottom), (x, y, top)], 0.13, CREAM, outlined=False, glow=True) for x in spread(count, 1.15)
    )


def neck(bottom, top, y, wood=OAK, board=WALNUT):
    length = top - bottom
    frets = [line([(-3, z), (3, z)], light(board, 0.5), 0.4) for z in spread(int(length / 3.4), 3.4)]
    return box(4.8, 3, length, wood, 0.9).front(patch(-3, -length / 2, 6, length, board), frets).at(0, y, bottom)


def on_stand(instrument, depth, rest=42):
    """Leans an instrument, modelled upright on the origin, back against a floor stand."""
    cradle = tube([(0, 8, 9), (7, 3, 4), (7, -depth / 2 - 5, 4), (7, -depth / 2 - 6, 8)], 1, CHARCOAL).pair()
    feet = Model(tube([(0, 8, 12), (13, -3, 1)], 1, CHARCOAL).pair(), tube([(0, 8, 12), (0, 19, 1)], 1, CHARCOAL))
    post = tube([(0, 8, 9), (0, 9, rest), (0, 5, rest + 2)], 1.1, CHARCOAL)
    return Model(feet, cradle, post, instrument.tilt(-10).at(0, -3, 5))


def acoustic_guitar():
    outline = "M 0 0 C 19 0 19 -15 13 -21 Q 9.5 -25 12 -29 C 15 -36 10 -42 0 -42"
    sunburst = ellipse(0, -19, 21, 27, radial((0.3, "#ffd685"), (0.7, "#f0a549"), (1, TEAK)), stroke=None)
    face = (
        sunburst,
        blot("M 3 -28 Q 10 -27 9 -20 Q 6 -16 2 -21 Z", WALNUT),
        circle(0, -27, 5.8, CREAM, width=0.4),
        dot(0, -27, 4.6, INK),
        panel(0, -12, 12, 3, WALNUT, 1.2),
    )
    guitar = Model(
        slab(outline, 8, WALNUT, 0.7, symmetric=True).front(face).back(line([(0, 0), (0, -42)], OAK, 0.8)),
        neck(33, 66, -3.4, TEAK),
        slab("M 0 0 L 2.5 0 L 4 -2 L 4 -11 L 0 -12", 2.4, TEAK, 0.5, symmetric=True).at(0, -3.2, 66),
        Model(ball(1.1, CREAM).at(5, -3.2, 69 + 3 * i) for i in range(3)).pair(),
        strings(3, 12, 72, -5.2),
    )
    return on_stand(guitar.scaled(1.3, 1, 1), 8)


def pickups(*heights):
    return [panel(0, y, 7.5, 2.6, CHARCOAL) + knobs(4, 1.5, y, STEEL, radius=0.3) for y in heights]


def bass_guitar():
    outline = (
        "M 0 0 C 17 1 17 -12 11 -18 Q 9 -22 12 -26 Q 13 -32 9 -33 Q 7 -27 2 -29 L -2 -30 Q -7 -30 -8 -39 "
        "Q -14 -37 -12 -27 Q -9 -21 -12 -17 C -18 -10 -16 -1 0 0"
    )
    guard = path("M -5 -28 H 4 Q 9 -26 7 -20 Q 13 -10 9 -7 Q 4 -14 -4 -15 Q -8 -20 -5 -28", CREAM, width=0.4)
    bass = Model(
        slab(outline, 5, TEAL, 1.8, gloss=True).front(
            guard, pickups(-19), panel(0, -7, 7, 4, STEEL), knobs(2, 3, -6, GOLD, 8)
        ),
        neck(26, 70, -2.2, OAK, CHARCOAL),
        slab("M -2.4 0 L -4 -3 L -2 -14 Q 5 -17 4 -10 L 5 -3 L 2.4 0", 2.4, OAK, 0.5).at(0, -2, 70),
        Model(ball(1.4, STEEL).at(-5.2 + 0.5 * i, -2, 73 + 3.3 * i) for i in range(4)),
        strings(3, 7, 76, -4),
    )
    return on_stand(bass.scaled(1.35, 1, 0.98), 5)


def electric_guitar():
    outline = "M 0 -12 L 14 0 Q 19 1 18 -4 L 5 -38 L 0 -38"
    guard = path("M -3.5 -35 h 7 L 12 -9 L 0 -19 L -12 -9 Z", CREAM, width=0.4)
    guitar = Model(
        slab(outline, 4.5, RED, 1.3, symmetric=True, gloss=True)
        .front(
            guard,
            pickups(-30, -24),
            panel(0, -19, 7, 1.8, GOLD),
            knobs(1, 0, -5, GOLD, 14),
            bolt(-13.5, -5.5, 0.55, GOLD),
        )
        .back(bolt(0, -23, 1.1, GOLD)),
        neck(34, 68, -2, RED, CHARCOAL),
        slab("M 0 0 L 2.4 0 L 5 -3 L 0 -14", 2.4, RED, 0.5, symmetric=True).at(0, -1.8, 68),
        Model(ball(1.1, GOLD).at(5.6 - 1.3 * i, -1.8, 72 + 3 * i) for i in range(3)).pair(),
        strings(3, 19, 74, -3.8),
    )
    return on_stand(guitar.scaled(1.3, 1, 1).at(z=-3), 4.5)


def fiddle(varnish):
    """The shape that the violin and the double bass share, 80 units tall."""
    outline = "M 0 0 C 18 0 18 -14 13 -20 Q 8 -20 8.5 -25 Q 8.5 -29 12 -29 C 15 -38 8 -44 0 -45"
    belly = ellipse(0, -21, 19, 28, radial((0.2, light(varnish, 0.3)), (1, shade(varnish, 0.1))), stroke=None)
    sound_holes = [stroke(f"M {4 * s} -27 c {3 * s} 0 {-1 * s} 11 {4 * s} 11", INK, 1.1) for s in (-1, 1)]
    return Model(
        slab(outline, 9, varnish, 1.2, symmetric=True, gloss=True).front(belly, sound_holes).back(belly),
        slab("M 0 -2 L 1.3 -2 L 3 -14 L 0 -15", 1.5, LACQUER, symmetric=True).at(y=-5),
        box(7, 3, 1.2, CREAM).at(0, -5.5, 19),
        box(3.6, 4, 30, varnish, 1.3).at(0, -2.5, 44),
        slab("M 0 -28 L 2.8 -28 L 1.9 -68 L 0 -68", 1.6, LACQUER, symmetric=True).at(y=-5.2),
        cylinder(3.4, 4.6, varnish, 1).at(z=-2.3).roll(90).at(0, -3.5, 76.5),
        ball(1.4, shade(varnish)).at(2.4, -3.5, 76.5).pair(),
        Model(tube([(1, -2.5, z), (4.4, -2.5, z)], 0.6, LACQUER, flare=1.1) for z in (69, 72)).pair(),
        strings(3, 14, 69, -6.6),
    )


def double_bass():
    return on_stand(Model(fiddle("#b65a2c").scaled(1.5, 1.2, 1.03), chrome([(0, 0, -4), (0, 0, 2)])), 11, 36)


def sheet_music(width, height):
    staves = [line([(-width / 2 + 1.5, y), (width / 2 - 1.5, y)], SLATE, 0.35) for y in spread(5, height / 7)]
    return box(width, 0.8, height, WHITE).front(staves, quavers(0, 0, height / 22, INK))


def violin():
    bow = Model(
        tube([(0, 0, 0), (0, 0, 44)], 0.7, WALNUT),
        tube([(2, 0, 3), (1.4, 0, 43)], 0.4, CREAM),
        box(3, 1.5, 3, LACQUER).at(1, 0, 2),
    )
    desk = Model(
        box(22, 1.2, 17, BRASS, 0.5).back(badge(0, 0, 5, GOLD)),
        box(22, 4, 1, BRASS).at(y=-1.5),
        sheet_music(18, 17).at(0, -1.2, 1),
    )
    cushion = box(25, 21, 5, CRIMSON, 2.4).at(z=13)
    return Model(
        Model(tripod(50, 9, BRASS), desk.tilt(-18).at(0, -2.5, 44)).at(0, 17),
        Model(
            tube([(10, 8, 1), (9, 7, 13)], 1.1, BRASS, flare=1.6).corners(),
            cushion,
            tube([(0, 8, 17), (0, 4.5, 42)], 0.8, BRASS),
            fiddle("#e0802f").scaled(0.85, 0.55, 0.68).tilt(-12).at(0, -4, 18),
            bow.roll(-8).tilt(-8).at(-15, -2, 17),
        ).at(0, -10),
    )


def microphone():
    mesh = [stroke(f"M -6 {y} h 12", SLATE, 0.5) + stroke(f"M {y} -6 v 12", SLATE, 0.5) for y in spread(5, 2)]
    head = Model(
        lathe("M 0 -14 L 1.5 -14 L 2.8 -3 L 0 -3", CHARCOAL, gloss=True),
        ring(3.2, 1.1, PINK).at(z=-4),
        ball(5.2, STEEL, gloss=True).walls(mesh),
    )
    cable = (
        curve((0, -9, 49), (0, -17, 34), (8, -2, 26), (5, -7, 1))
        + curve((5, -7, 1), (6, -26, 1), (26, -14, 1), (17, 2, 1))[1:]
    )
    return Model(
        lathe("M 0 0 L 12 0 L 12 1.5 Q 9 5 2 5.5 L 0 5.5", CHARCOAL, gloss=True),
        chrome([(0, 0, 4), (0, 0, 52)], 1.2),
        cylinder(2, 4, CHARCOAL, 0.6).at(z=28),
        ball(2.3, CHARCOAL).at(z=52),
        head.tilt(-52).at(0, 3, 59),
        tube(cable, 0.6, PINK),
    )


def keys(width, depth, count):
    return box(width, depth, 2, WHITE).top(piano_keys(width, depth, count))


def keyboard():
    legs = Model(
        tube([(-18, 0, 1.5), (18, 0, 30)], 1.3, CHARCOAL),
        Model(tube([(18, -10, z), (18, 10, z)], 1.4, CHARCOAL) for z in (1.4, 30)),
    ).pair()
    controls = (
        panel(0, -5.5, 11, 5, NEON),
        [panel(x, -5.5, 2.4, 2.4, colour) for x, colour in zip((-13, -9, 9, 13), BRIGHTS[1:])],
        [circle(x, -5.5, 3, CHARCOAL, width=0.4) for x in (-20, 20)],
    )
    return Model(
        legs,
        box(52, 22, 5, RED, 1.6, gloss=True).top(*controls).back(knobs(4, 4, 0, CHARCOAL, radius=0.9)).at(z=31),
        keys(46, 10, 14).at(0, -5.8, 34.8),
        sheet_music(16, 13).tilt(-15).at(0, 9.5, 36),
    )


def synthesizer():
    wave = stroke("M -6 -5 l 2 -3 l 2 6 l 2 -6 l 2 6 l 2 -6 l 2 3", NEON, 0.7)
    dials = [knobs(3, 4.4, y, colour, x, 1.4) for x in (-15, 15) for y, colour in zip((-7, -2), BRIGHTS[x > 0 :])]
    leads = (
        tube(curve((a, 4.8, 45), (a, -3, 38), (b, -3, 38), (b, 4.8, 45)), 0.6, colour)
        for a, b, colour in ((-18, -6, PINK), (-10, 6, GOLD), (2, 18, TEAL))
    )
    cheek = slab("M -13 0 L -13 -6 L 3 -8 L 8 -29 L 14 -29 L 14 0", 2.4, TEAK, 0.7).turn(90)
    console = box(46, 5, 21, LACQUER).front(panel(0, -5, 15, 8, INK), wave, dials, knobs(10, 4, 4, STEEL, radius=0.9))
    return Model(
        chrome([(21, -12, 1), (21, 0, 29), (21, 13, 1)], 1.3).pair(),
        chrome([(-21, 7, 14), (21, 7, 14)]),
        box(46, 25, 5, VIOLET).at(z=29),
        keys(44, 11, 14).at(0, -6.5, 33),
        console.back([panel(0, y, 30, 1.2, INK) for y in spread(4, 3)]).tilt(-11).at(0, 7, 36),
        cheek.at(24, 0, 29).pair(),
        leads,
    )


def piano():
    plan = "M -23 12 L -23 -14 C -23 -28 -3 -28 1 -16 C 4 -6 22 -9 23 4 L 23 12"
    frame = [line([(x, 9), (x, -20 + max(0, x + 8) * 0.75)], WALNUT, 0.4) for x in range(-19, 20, 2)]
    leg = Model(lathe("M 0 2 L 1.6 2 L 3 20 L 3.6 24 L 0 24", LACQUER, gloss=True), ball(1.9, BRASS).at(z=1.9))
    lid = slab(plan, 1.6, LACQUER, 0.7).front(stroke("M -16 -12 L -4 8 M -12 -14 L 0 6", SLATE, 1.2)).tilt(-90)
    return Model(
        leg.at(19, -14).pair(),
        leg.at(-11, 17),
        box(8, 2, 19, LACQUER).at(0, -11, 5),
        Model(box(1.8, 6, 1.2, BRASS).at(x, -14, 5) for x in spread(3, 3)),
        slab(plan, 11, LACQUER, 1, gloss=True).tilt(-90).at(z=29),
        slab(plan, 0.6, BRASS).front(frame).tilt(-90).scaled(0.87, 0.84, 1).at(-0.6, 1, 34.5),
        box(46, 12, 4.5, LACQUER, 0.8).at(0, -17.5, 23.5),
        box(3, 12, 8, LACQUER, 1.2, gloss=True).at(21.6, -17.5, 23.5).pair(),
        keys(40, 10, 15).at(0, -17.6, 27.6),
        lid.at(23).roll(-38).at(-23, 0, 35.5),
        tube([(19, -3, 34), (9, -3, 60)], 0.7, BRASS),
        sheet_music(15, 12).tilt(-12).at(0, -12.5, 33),
    )


def drum(size, height, colour, *emblem):
    lugs = tube([(size + 0.2, 0, 1.5), (size + 0.2, 0, height - 1.5)], 0.45, STEEL, outlined=False).around(8)
    skin = cylinder(size - 0.6, height + 0.8, CREAM).top(dot(0, 0, size * 0.45, WHITE), *emblem).at(z=-0.4)
    return Model(
        cylinder(size, height, colour, gloss=True), lugs, skin, (ring(size, 0.8, STEEL).at(z=z) for z in (0, height))
    )


def cymbal(size):
    rings = [circle(0, 0, size * r, None, stroke=TEAK, width=0.3) for r in (0.5, 0.75)]
    return lathe(f"M 0 0 L {size} 0 L {size} 0.6 L 3 1.8 Q 1.5 3.4 0 3.4", BRASS, gloss=True).top(rings)


def drums():
    return Model(
        drum(13.5, 15, BLUE, badge(0, 0, 9, PINK)).tilt(90).at(0, -5, 14.3),
        chrome([(11, -15, 8), (16, -20, 0.8)], 0.7).pair(),
        chrome([(0, -10, 26), (0, -9, 33)]),
        drum(6.8, 8, BLUE).tilt(-16).at(8.2, -9, 30).pair(),
        Model(drum(8, 13, BLUE).at(z=10), chrome([(8.6, 0, 0.6), (8.6, 0, 14)], 0.6).around(3)).at(-16, 9),
        Model(tripod(21, 7), drum(7.5, 5, STEEL).at(z=21), tube([(-6, -3, 27.4), (7, 4, 27.4)], 0.6, OAK)).at(13, 10),
        Model(tripod(42, 5), cymbal(8).at(z=37), cymbal(8).at(z=39.5)).at(21, -3),
        Model(tripod(53, 5), cymbal(10.5).tilt(-10).roll(10).at(z=51)).at(-20, -7),
        Model(tripod(15, 6), cylinder(6.5, 4, PINK, 1.8).at(z=15)).at(0, 19),
    )


def bongos():
    def bongo(size, colour):
        zigzag = stroke("M -12 -9 " + "l 2 -3 l 2 3 " * 6, CREAM, 1)
        shell = lathe(f"M 0 0 L {size - 3.5} 0 Q {size} 8 {size} 18 L 0 18", colour, gloss=True).walls(zigzag)
        rods = tube([(size - 1.5, 0, 3), (size + 0.8, 0, 16)], 0.5, STEEL).around(5)
        skin = cylinder(size, 3.4, "#ffe9c4", 1.4).top(dot(0, 0, size * 0.5, CREAM)).at(z=17)
        return Model(shell, rods, ring(size + 0.2, 0.9, STEEL).at(z=16.5), ring(size - 2.6, 0.9, STEEL).at(z=2), skin)

    pair = Model(bongo(11, ORANGE).at(-11), bongo(9, CRIMSON).at(13), box(8, 5, 6, WALNUT).at(1.5, 0, 6))
    return Model(tripod(30, 14), pair.tilt(8).at(z=24))


def decks():
    meter = [
        patch(x - 1.6, 9 - 3.4 * step, 3.2, 2.4, (NEON, NEON, GOLD, GOLD, PINK, PINK, PINK)[step], 0.5)
        for x, level in zip(spread(9, 4.4), (2, 4, 6, 3, 5, 7, 4, 5, 2))
        for step in range(level)
    ]
    turntables = (
        Model(
            box(19, 24, 3, STEEL, 0.8).top(dot(-6.5, 9.5, 1.2, label)),
            cylinder(8.4, 1.4, INK).top(vinyl(0, 0, 8.4, label)).at(0, 1, 3),
            tube([(7.5, 9.5, 5), (7.5, 0, 5.4), (4.5, -4, 5)], 0.55, WHITE),
        ).at(x, 0, 33)
        for x, label in ((-15.5, PINK), (15.5, GOLD))
    )
    faders = [line([(x, 1), (x, 9)], INK, 0.7) + panel(x, 5 + x, 2.6, 1.6, NEON) for x in (-2, 2)]
    return Model(
        box(48, 26, 31, VIOLET, 1)
        .front(panel(0, -0.5, 42, 26, INK), meter)
        .back(panel(0, 0, 40, 22, INK), vinyl(-9, 0, 8, TEAL, CHARCOAL), vinyl(9, 0, 8, PINK, CHARCOAL))
        .sides(bolt(0, 0, 1.6, GOLD)),
        box(53, 29, 2.4, LACQUER, 0.8).at(z=30.8),
        turntables,
        box(10, 22, 4.4, CHARCOAL, 0.6).top(faders, knobs(2, 4, -3, GOLD), knobs(2, 4, -7.5, PINK)).at(z=33),
    )


def saxophone():
    bore = [
        (-7, 0, 62),
        *curve((-7, 0, 52), (-7, 0, 40), (-7, 0, 30), (-7, 0, 20))[::4],
        *curve((-7, 0, 20), (-7, 0, 5), (8, 0, 5), (8, 0, 22))[1:],
    ]
    bell = lathe("M 0 0 L 5.2 0 Q 5.4 9 10.5 13 L 10.5 14 L 8.5 14 Q 4 11 0 6", BRASS, gloss=True).top(
        dot(0, 0, 5.6, WALNUT), dot(0, 0, 3.6, INK)
    )
    pads = (
        disc(2, 1.4, GOLD, 0.4).top(circle(0, 0, 1.1, WHITE, width=FINE / 2)).at(-7, -3.6 + i * 0.2, 24 + 5.6 * i)
        for i in range(6)
    )
    horn = Model(
        tube(bore, 2.6, BRASS, flare=5.4, gloss=True),
        bell.roll(22).tilt(14).at(7.6, 0, 21),
        tube(curve((-7, 0, 62), (-7, 0, 71), (-13, 0, 70), (-18, 0, 68)), 2.2, BRASS, flare=1.5, gloss=True),
        tube([(-18, 0, 68), (-24, 0, 66.5)], 1.8, LACQUER, flare=0.9),
        ring(2.7, 0.7, GOLD).at(-7, 0, 61),
        pads,
        tube([(-11.4, -1, 22), (-10.4, -1, 56)], 0.5, CREAM),
        Model(disc(2.4, 1.2, GOLD, 0.4).at(x, -4.8, z) for x, z in ((7.4, 20), (5, 13))),
    )
    return on_stand(horn.at(1, 0, -3), 9, 26)
