"""Models of the furniture that stands on the floor."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey, light, shade
from kit.svg import circle, line, linear, path, place, radial

from .materials import BRASS, BRIGHTS, CHARCOAL, CRIMSON, FINE, GLASS, LACQUER, LAMPLIGHT, LEAF, NEON, OAK, ORANGE
from .materials import SLATE, SOIL, STEEL, TEAK, TERRACOTTA, WALNUT
from .materials import badge, blot, bolt, dot, grain, heart, knobs, loudspeaker, panel, patch, polar, quavers, sparkle
from .materials import spread, stroke, vinyl
from .solids import Model, ball, box, curve, cylinder, disc, lathe, ring, slab, star_outline, tube
from .tables import splayed_legs


def beanbag():
    cloth, seam = grey(0.96), grey(0.5)
    seams = [
        stroke("M 0 0 Q {} {} {} {}".format(*polar(12, a + 8), *polar(25, a)), seam, 0.7) for a in range(0, 360, 45)
    ]
    hollow = dot(0, 0, 15, radial((0, grey(0.4), 0.6), (1, grey(0.4), 0)))
    seat = lathe("M 0 -9 L 10 -9 C 26 -8 25 10 14 10 C 8 10 7 4 0 4", cloth).top(hollow, seams)
    slump = lathe("M 0 0 L 16 0 C 26 1 24 13 14 15 L 0 12", grey(0.86))
    return Model(slump.at(y=2), Model(seat, ball(2.6, grey(0.75)).at(z=4)).scaled(1, 1.08, 1).tilt(30).at(0, 2, 19))


def buttons(columns, rows, pitch, colour, y=0):
    """Deep buttoning on upholstery."""
    return [
        stroke(f"M {x - 2} {y + row - 2} l 4 4 m 0 -4 l -4 4", colour, 0.4) + dot(x, y + row, 0.9, colour)
        for x in spread(columns, pitch)
        for row in spread(rows, pitch)
    ]


def armchair():
    cloth = grey(0.9)
    return Model(
        splayed_legs(14, 13, 7, grey(0.35)),
        box(36, 36, 9, cloth, 2.5).at(z=6),
        slab("M 0 0 L 17 0 L 19 -30 Q 19 -42 0 -43", 9, cloth, 4, symmetric=True)
        .front(buttons(3, 2, 9, grey(0.6), -28))
        .tilt(-7)
        .at(0, 13, 9),
        Model(
            box(7, 34, 19, cloth, 2.5).at(17, -1, 7),
            cylinder(5, 34, cloth, 2)
            .top(circle(0, 0, 2, None, stroke=grey(0.6), width=FINE))
            .tilt(90)
            .at(17.5, 15, 26),
        ).pair(),
        box(27, 30, 7.5, grey(1), 3.2).at(0, -5, 14),
    )


def sofa(colour=PINK, width=54):
    seats = round(width / 26)
    pitch, soft = (width - 14) / seats, light(colour, 0.25)
    return Model(
        splayed_legs(width / 2 - 7, 11, 6, WALNUT),
        box(width - 3, 32, 9, colour, 2).at(z=5),
        box(width - 4, 7, 33, colour, 3).at(0, 13.5, 7),
        box(7.5, 34, 23, colour, 3.2).at(width / 2 - 3.75, 0, 5).pair(),
        Model(box(pitch, 27, 7, soft, 2.8).at(x, -4.5, 13) for x in spread(seats, pitch)),
        Model(
            box(pitch, 8, 23, soft, 3.6).front(buttons(1, 1, 0, shade(colour), -2)).tilt(-10).at(x, 5.5, 19)
            for x in spread(seats, pitch)
        ),
        box(14, 5, 14, GOLD, 2.4).front(badge(0, 0, 4, CREAM)).tilt(-22).turn(8).at(17 - width / 2, -4.5, 19.5),
    )


def pot(size, height, colour):
    band = stroke(f"M -16 {-height * 0.45} " + "l 2 -2.5 l 2 2.5 " * 8, CREAM, 0.9)
    return Model(
        lathe(f"M 0 0 L {size * 0.7} 0 L {size} {height} L 0 {height}", colour).walls(band).top(dot(0, 0, size, SOIL)),
        ring(size - 0.4, 1.5, light(colour, 0.15)).at(z=height),
    )


def frond(length, colour):
    """A leaf that grows upward from the origin."""
    outline = f"M 0 0 C {length * 0.3} {-length * 0.25} {length * 0.24} {-length * 0.75} 0 {-length}"
    ribs = [stroke(f"M -5 {-y - 4} L 0 {-y} L 5 {-y - 4}", shade(colour, 0.25), 0.4) for y in range(4, int(length), 5)]
    veins = [line([(0, 0), (0, -length)], light(colour, 0.5), 0.7), *ribs]
    return slab(outline, 1, colour, symmetric=True).front(veins).back(veins)


def potted_palm():
    def tier(count, height, reach, lean, length, colour):
        stalk = tube(curve((0, 0, 18), (0, 0, height - 8), (0, -reach, height)), 0.8, LEAF)
        return Model(stalk, frond(length, colour).tilt(lean).at(0, -reach, height)).around(count)

    return Model(
        pot(11.5, 19, TERRACOTTA),
        tier(5, 35, 6, 66, 29, LEAF).turn(10),
        tier(5, 45, 4, 40, 32, GREEN).turn(46),
        tier(3, 52, 2, 14, 29, light(GREEN, 0.15)).turn(20),
    )


def lampshade(bottom, top, height, colour, lining=LAMPLIGHT):
    pleats = [line([(x, 0), (x * top / bottom, -height)], shade(colour, 0.15), 0.4) for x in spread(5, bottom / 3.2)]
    shade_ = lathe(f"M 0 0 L {bottom} 0 L {top} {height} L 0 {height}", colour)
    return shade_.walls(pleats).top(circle(0, 0, top - 1, lining, width=FINE), dot(0, 0, top / 3, WHITE))


def floor_lamp():
    return Model(
        tube([(0, 14, 1), (0, 1.5, 52)], 1.1, TEAK, flare=1.4).around(3).turn(15),
        ring(7, 0.6, BRASS).at(z=26),
        cylinder(3, 9, BRASS, 1, gloss=True).at(z=49),
        lampshade(16, 10.5, 21, "#ffdc7a").at(z=57),
        Model(ring(15.8, 1, PINK).at(z=57), ring(10.5, 0.9, PINK).at(z=78)),
        Model(tube([(5, -4, 57), (5, -4, 45)], 0.3, BRASS), ball(1.2, BRASS).at(5, -4, 44)),
    )


def books(count, seed):
    def book(i):
        height = 12 + (i * 5 + seed) % 4
        spine = stroke(f"M -2 {2.5 - height / 2} h 4 M -2 {height / 2 - 2.5} h 4", CREAM, 0.8)
        return box(3.8, 13, height, BRIGHTS[(i * 2 + seed) % 7]).front(spine).at(4 * i)

    return Model(book(i) for i in range(count))


def bookcase():
    photo = box(10, 1.5, 12, BRASS).front(panel(0, 0, 7, 9, CREAM), heart(0, 0.4, 0.6, PINK)).tilt(-10)
    return Model(
        box(42, 1.5, 66, WALNUT).back(grain(40, 64, OAK)).at(y=9),
        box(2.4, 20, 66, OAK).sides(place(grain(62, 18, WALNUT), rotate=90)).at(21).pair(),
        Model(box(40, 19, 2.2, OAK).at(z=z) for z in (2, 23, 44)),
        box(47, 22, 2.6, OAK, 0.8).top(grain(45, 20, WALNUT)).at(z=65),
        books(5, 0).at(-17, -2, 46.2),
        photo.at(11, -6, 46.2),
        books(6, 3).at(-3, -2, 25.2),
        lathe("M 0 0 L 3 0 C 8 4 5 8 2 10 L 3 13 L 0 13", TEAL, gloss=True).at(-13, -4, 25.2),
        books(4, 5).at(-17, -2, 4.2),
        box(17, 16, 12, VIOLET, 1).front(panel(0, -1, 6, 3, CREAM)).at(9, -1.5, 4.2),
    )


def television():
    show = (
        patch(-22.5, -13, 45, 26, linear(VIOLET, PINK, GOLD), 1),
        blot("M -20 -13 L -8 13 H 8 Z M 20 -13 L 8 13 H -8 Z", CREAM, opacity=0.35),
        patch(-22.5, 9, 45, 4, LACQUER),
        badge(0, 1, 8, GOLD),
        quavers(-14, 0, 0.5, WHITE),
        quavers(14, -3, 0.5, WHITE),
    )
    doors = [panel(x, 0, 13, 9, colour) + dot(x, -2, 0.9, INK) for x, colour in ((-16, TEAL), (16, GOLD))]
    return Model(
        splayed_legs(20, 7, 6, CHARCOAL),
        box(50, 22, 13, TEAK, 1)
        .front(doors, panel(0, 0, 16, 9, INK), panel(0, 2, 12, 3, STEEL), dot(4, 2, 0.7, RED))
        .top(grain(48, 20, WALNUT))
        .at(z=5),
        box(18, 10, 1.4, CHARCOAL, 0.6).at(z=18),
        box(5, 2.5, 8, CHARCOAL).at(0, 1, 19),
        box(50, 3.4, 31, LACQUER, 1.2).back([panel(0, y, 24, 1, INK) for y in spread(4, 3)]).at(z=23),
        box(45, 0.6, 26, INK, glow=True).front(*show).at(0, -1.6, 25.6),
    )


def speaker_tower():
    sockets = panel(0, 4, 12, 7, SLATE) + knobs(2, 5, 4, RED)
    return Model(
        box(36, 30, 35, CHARCOAL, 1.8)
        .front(loudspeaker(0, -1.5, 13, PINK), [panel(x, 14, 9, 2.4, INK, 1.2) for x in (-10, 10)])
        .back(sockets)
        .sides(panel(0, -6, 11, 5, INK, 2), badge(0, 7, 4.5, GOLD)),
        box(29, 25, 35, CHARCOAL, 1.8)
        .front(loudspeaker(0, 6, 9.5, TEAL), [loudspeaker(x, -10.5, 4.2, GOLD) for x in (-6.5, 6.5)])
        .back(sockets)
        .sides(panel(0, -4, 10, 4.5, INK, 2))
        .at(z=35),
    )


def fish(colour):
    tail = slab("M 0 0 L -5 -3.6 L -4 0 L -5 3.6", 1, light(colour, 0.25)).at(-3.5)
    face = (
        circle(2, -0.8, 1, WHITE, width=0.25) + dot(2.2, -0.8, 0.5, INK) + stroke("M -0.8 -4 q -1.4 4 0 8", WHITE, 0.9)
    )
    return Model(tail, ball(3.6, colour).front(face).back(place(face, flip=True)).scaled(1.3, 0.65, 1))


def weed(height, colour):
    return tube(curve((0, 0, 0), (5, 0, height / 3), (-5, 0, height * 2 / 3), (1, 0, height)), 1.4, colour, flare=0.7)


def aquarium():
    doors = [panel(x, 0, 20, 17, light(LACQUER, 0.1)) + dot(x / 4, -2, 1, BRASS) for x in (-11, 11)]
    bubbles = [circle(x, y, r, None, stroke=WHITE, width=0.45) for x, y, r in ((13, -4, 1), (15, -8, 1.4), (-9, -9, 1))]
    shine = stroke("M -20 2 l 8 -13 M -19 6 l 10 -16", WHITE, 1)
    return Model(
        box(48, 26, 23, LACQUER, 1).front(doors),
        box(44, 22, 3, "#ffdf9e").at(z=23),
        Model(
            weed(h, colour).at(x, y, 26)
            for x, y, h, colour in ((-17, 3, 19, GREEN), (-13, 5, 14, LEAF), (17, 4, 18, GREEN), (13, -5, 9, PINK))
        ),
        ball(4, SLATE).at(-3, 2, 26),
        ball(2.6, VIOLET).at(3, -3, 26.5),
        fish(ORANGE).scaled(1.35).at(-7, -6, 38),
        fish(GOLD).scaled(1.15).turn(180).at(10, -2, 39),
        box(0.9, 0.9, 28, STEEL).at(22.6, 11.6, 23).corners(),
        Model(box(47, 1.6, 2, LACQUER).at(0, y, 50.5) for y in (-11.6, 11.6)),
        box(1.6, 24, 2, LACQUER).at(22.7, 0, 50.5).pair(),
        box(45, 23, 26, "#4fd0f0", opacity=0.85, outlined=False).front(bubbles, shine).back(bubbles, shine).at(z=23),
        box(44, 22, 0.2, GLASS, opacity=0.4, outlined=False)
        .top(stroke("M -14 -3 q 3 -2 6 0 t 6 0 M 3 4 q 3 -2 6 0 t 6 0", WHITE, 0.8))
        .at(z=49),
    )


def arcade_cabinet():
    profile = "M 15 0 L 15 -72 L -12 -74 L -13 -63 L -5 -60 L -9 -41 L -18 -37 L -18 -31 L -12 -28 L -12 0"
    art = [stroke(f"M -14 {y} L 16 {y - 22}", colour, 3.4) for y, colour in ((-4, PINK), (-9, GOLD), (-14, TEAL))] + [
        badge(4, -52, 7, GOLD)
    ]
    lanes = [line([(x * 0.5, -9), (x * 1.2, 9)], VIOLET, 0.6) for x in spread(4, 6)]
    notes = [
        patch(x, y, 3.4, 1.8, colour, 0.9)
        for x, y, colour in ((-6, -3, PINK), (-1.7, 2, GOLD), (2, -6, NEON), (4, 5, GREEN))
    ]
    slots = panel(0, 0, 14, 15, CHARCOAL) + panel(-3, -2, 3, 4.5, ORANGE) + panel(3, -2, 3, 4.5, ORANGE)
    return Model(
        slab(profile, 28, LACQUER).turn(90).scaled(1, 0.92, 0.98),
        slab(profile, 2.2, VIOLET, 0.6).front(art).back(place(art, flip=True)).turn(90).at(15).pair(),
        box(27, 1, 26, BLUE).front(slots).at(0, -11.2, 1),
        box(24, 1, 17, INK, glow=True).front(lanes, notes).tilt(-11).at(0, -8.4, 41.5),
        box(27, 1, 9.5, GOLD, glow=True)
        .front(quavers(0, 0, 0.5, CRIMSON), sparkle(-8, 0, 3), sparkle(8, 0, 3))
        .at(0, -12, 62.4),
        Model(
            box(27, 10, 1, TEAL),
            tube([(-7, 0, 1), (-7, 0, 5)], 0.6, STEEL),
            ball(2.1, RED, gloss=True).at(-7, 0, 6),
            Model(cylinder(1.6, 2.2, colour, 0.6).at(x) for x, colour in ((1, GOLD), (5, PINK), (9, WHITE))),
        )
        .tilt(23)
        .at(0, -12.6, 38.4),
    )


def jukebox():
    def arch(radius, colour):
        bend = curve(
            (-radius, 0, 42), (-radius, 0, 42 + radius * 1.33), (radius, 0, 42 + radius * 1.33), (radius, 0, 42)
        )
        return tube([(-radius, 0, 6), *bend, (radius, 0, 6)], 2.1, colour, gloss=True)

    lattice = [line([(x, -23), (x, -6)], BRASS, 0.8) for x in spread(7, 3)]
    face = (
        path("M -12 -38 V -42 A 12 12 0 0 1 12 -42 V -38 Z", LAMPLIGHT, width=FINE),
        vinyl(0, -44, 6.5, PINK),
        panel(0, -33, 23, 7, CREAM),
        [stroke(f"M {x - 2} -34.5 h 4 m -4 3 h 4", CRIMSON, 0.7) for x in spread(3, 7)],
        knobs(6, 3.6, -26.6, NEON),
        panel(0, -14.5, 23, 18, CRIMSON),
        lattice,
        badge(0, -14.5, 5.5, GOLD),
    )
    return Model(
        slab("M 0 0 L 20 0 L 20 -42 C 20 -54 11 -62 0 -62", 24, WALNUT, 1.5, symmetric=True)
        .front(*face)
        .back(panel(0, -24, 26, 30, TEAK), loudspeaker(0, -24, 8)),
        Model(arch(18.4, PINK), arch(14.2, GOLD)).at(y=-12),
        Model(box(9.5, 6, 4, STEEL, 1, gloss=True).at(16.4, -12, z) for z in (24, 39)).pair(),
        box(44, 29, 5.5, LACQUER, 1).at(y=-1),
        slab(star_outline(6), 4, TEAL, 0.8, gloss=True).at(0, -13, 62),
    )


def throne():
    back = "M 0 0 L 17 0 L 18 -40 Q 19 -50 10 -50 Q 7 -58 0 -58"
    post = lathe("M 0 0 L 3.6 0 Q 4 3 2 5 Q 4 11 2.6 16 L 2.6 30 L 0 30", BRASS, gloss=True)
    return Model(
        post.at(18, -15).pair(),
        Model(post, cylinder(2.3, 34, BRASS, gloss=True).at(z=29), ball(3.6, BRASS, gloss=True).at(z=65))
        .at(19, 15)
        .pair(),
        box(38, 32, 6, BRASS, 1)
        .walls([circle(x, 0, 1.5, gem, width=0.4) for x, gem in zip(spread(5, 6), (TEAL, PINK) * 3)])
        .at(z=11),
        slab(back, 4, BRASS, 1.5, symmetric=True, gloss=True).back(badge(0, -32, 11, GOLD)).at(0, 15, 15),
        slab(back, 6, CRIMSON, 2.8, symmetric=True)
        .front(buttons(3, 4, 10, shade(CRIMSON, 0.5), -30))
        .scaled(0.8, 1, 0.86)
        .at(0, 12.5, 18),
        box(32, 29, 7.5, CRIMSON, 3.4).at(0, -2, 16.5),
        Model(
            tube([(18, -15, 31), (19, 14, 33)], 2.2, BRASS, gloss=True),
            box(5.5, 19, 3.4, CRIMSON, 1.6).at(18.5, 0, 33),
            ball(3.8, BRASS, gloss=True).at(18, -16, 32),
        ).pair(),
        slab(star_outline(8.5), 3.5, GOLD, 1, gloss=True).at(0, 14, 77),
        disc(2, 1.5, PINK, 0.6).at(0, 12.4, 77),
    )


def dressing_table():
    """Backstage scenery."""
    glass = (
        panel(0, 0, 38, 28, GLASS, 2) + stroke("M -13 4 l 10 -14 M -9 7 l 12 -17", WHITE, 1.4) + bolt(12, 6, 0.7, PINK)
    )
    places = [(x, 66) for x in spread(5, 10.5)] + [(x, z) for x in (-21, 21) for z in (36, 46, 56)]
    drawers = [panel(x, 0, 21, 6, light(PINK)) + dot(x, 0, 1, BRASS) for x in (-12, 12)]
    return Model(
        splayed_legs(20, 8, 20, BRASS),
        box(50, 24, 10, CREAM, 1).front(drawers).at(z=19),
        box(48, 3, 40, PINK, 1.4).front(glass).at(0, 10, 29),
        Model(ball(2.4, LAMPLIGHT, glow=True).at(x, 7.5, z) for x, z in places),
        Model(
            cylinder(2, height, colour, 0.8).at(x, -2, 29)
            for x, height, colour in ((-16, 8, TEAL), (-11, 5, VIOLET), (15, 4, RED))
        ),
    )
