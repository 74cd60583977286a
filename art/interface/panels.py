"""The full-screen panel and the cards, tables and shelves that screens lay on it."""

import math

from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, INK, PINK, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import Picture, circle, clip, ellipse, group, line, linear, path, place, polygon, rect, star

from . import things
from .surfaces import LILAC, SAND, bulb, card, flat, glow, lit, rays, twinkle, well
from .treasure import SILVER, WOOD, cash, coin, fame_star

MIST = mix(LILAC, WHITE, 0.5)


def skyline(width, ground, colour):
    """Rooftops with lit windows, standing on the line y = ground."""
    blocks = []
    for i, x in enumerate(range(-4, width, 19)):
        top = ground - 16 - i * 37 % 23
        blocks.append(flat(rect, x, top, 17, ground - top, colour))
        lights = [(x + 3 + 7 * (n % 2), top + 4 + 7 * (n // 2)) for n in range(8) if (n * 5 + i) % 3 == 0]
        blocks += [flat(rect, *corner, 3, 3.6, GOLD, opacity=0.7) for corner in lights]
    return blocks


def wallpaper(x, y, w, h, colour, opacity):
    """A faint scatter of stars and notes."""
    note = flat(path, "M0 3V-7H2Q3-4 6-3L5 0Q4-2 2-2.5V4.5A3.5 3 0 1 1 0 3Z", colour)
    marks = (flat(star, 0, 0, 6, colour), note, twinkle(0, 0, 5, colour))
    return group(
        [
            place(
                marks[(row * 2 + column) % 3],
                x=x + 44 * column + 22 * (row % 2),
                y=y + 30 * row,
                rotate=(-14, 12)[column % 2],
            )
            for row in range(int(h / 30) + 1)
            for column in range(int(w / 44) + 1)
        ],
        opacity=opacity,
    )


def marquee(x, y, w, h):
    """A theatre's sign, light enough for titles in either black or white."""
    face = rect(x + 9, y + 3.5, w - 18, h - 7, linear(CREAM, light(GOLD, 0.25)), 7, width=0.8)
    return group(
        rect(x, y, w, h, lit(PINK), 11, width=1.4),
        face,
        clip(face, rays(x + w / 2, y + h + 24, w, 30, WHITE, opacity=0.3)),
        [bulb(edge, y + h * (i + 1) / 5, 1.9) for edge in (x + 4.8, x + w - 4.8) for i in range(4)],
    )


def page(x, y, w, h, radius=12):
    paper = rect(x, y, w, h, linear(mix(CREAM, WHITE, 0.4), CREAM, mix(CREAM, SAND, 0.45)), radius, width=1.4)
    return group(paper, clip(paper, wallpaper(x + 8, y + 14, w, h, VIOLET, 0.05)))


def menu_background():
    return Picture(
        480,
        320,
        flat(
            rect,
            0,
            0,
            480,
            320,
            linear((0, DUSK), (0.17, mix(VIOLET, PINK, 0.4)), (0.3, VIOLET), (1, shade(VIOLET, 0.5))),
        ),
        [twinkle(x, y, r, CREAM) for x, y, r in ((12, 10, 3), (38, 6, 2), (62, 14, 2.5), (420, 7, 2.5), (468, 12, 3))],
        skyline(480, 64, shade(VIOLET, 0.55)),
        rect(8, 54, 464, 259, lit(GOLD), 15, width=1.4),
        page(11, 57, 458, 253),
        # Clear of the stopwatch in the top left corner, and tall enough for a title hung from the very top.
        marquee(134, 0.8, 212, 50),
    )


def footer(height):
    return well(1, 1, 444, height - 2, 9, MIST)


def news_rows():
    rows = [
        [
            card(1, 1 + 65 * i, 444, 63, 8, lip=2),
            clip(rect(1.6, 1.6 + 65 * i, 442.8, 61, WHITE, 7.4), flat(rect, 0, 65 * i, 446, 24, light(GOLD, 0.72))),
        ]
        for i in range(3)
    ]
    return Picture(446, 242, rows, place(footer(44), y=198))


def practice_card():
    return Picture(
        204,
        80,
        card(1, 7, 202, 72, 9),
        clip(
            rect(1.6, 7.6, 200.8, 70, WHITE, 8.4), flat(rect, 0, 0, 204, 35, linear(light(TEAL, 0.8), light(TEAL, 0.6)))
        ),
        line([(2, 35), (202, 35)], light(TEAL, 0.2), 0.8),
    )


def objective_table():
    heads = ((318, fame_star(13)), (363, cash()), (408, coin()))
    inside = [
        flat(rect, 0, 0, 430, 43, linear(light(GOLD, 0.65), light(GOLD, 0.3))),
        staff(52, 22, 232, mix(GOLD, INK, 0.25)),
        [flat(rect, 0, y, 430, 20, MIST) for y in (65.5, 105.5)],
        [line([(x, 0), (x, 137)], shade(LILAC, 0.15), 0.8) for x in (295.5, 340.5, 385.5)],
        line([(0, 43), (430, 43)], width=0.9),
    ]
    return Picture(
        430,
        140,
        card(1, 1, 428, 138, 9),
        clip(rect(1.6, 1.6, 426.8, 136, WHITE, 8.4), inside),
        place(things.clipboard(), x=27, y=22.5, scale=0.85, rotate=-8),
        [place(head, x=x, y=23) for x, head in heads],
    )


def objective_tab():
    return Picture(
        102,
        84,
        card(1, 3, 100, 76, 12, light(GOLD, 0.5), GOLD),
        clip(rect(2, 4, 98, 72, WHITE, 11), rays(51, 41, 70, 12, WHITE, opacity=0.45)),
        path("M43 78.4L51 83.3L59 78.4", GOLD),
    )


def staff(x, y, length, colour):
    """A waving stave with a little tune on it."""

    def height(along):
        return y + 3 * math.sin(along / 28)

    steps = range(0, length + 1, 4)
    notes = (
        (things.quaver, PINK),
        (things.beamed_quavers, TEAL),
        (things.quaver, VIOLET),
        (things.beamed_quavers, BLUE),
    )
    tune = [
        place(notes[i % 4][0](notes[i % 4][1]), x=x + along, y=height(along) + (2, -3, 0)[i % 3], scale=0.7)
        for i, along in enumerate(range(20, length - 8, 38))
    ]
    return [[line([(x + s, height(s) + 4.5 * n) for s in steps], colour, 0.6, opacity=0.6) for n in range(-2, 3)], tune]


def curtain(x, y, w, h, colour):
    folds = linear(shade(colour, 0.3), colour, light(colour, 0.12), shade(colour, 0.3), end=(1, 0))
    return [flat(rect, left, y, 16.5, h, folds) for left in range(x, x + w, 16)]


def spotlight(x, top, floor, spread):
    beam = linear((0, CREAM, 0.15), (1, CREAM, 0.55))
    return flat(polygon, [(x - 7, top), (x + 7, top), (x + spread, floor), (x - spread, floor)], beam)


def stats_box():
    alcove = rect(9, 9, 130, 168, None, 8)
    stage = [
        curtain(9, 9, 130, 130, VIOLET),
        rect(0, 104, 150, 80, linear(light(WOOD, 0.3), WOOD), width=0.9),
        [line([(74 + 22 * i, 104), (74 + 38 * i, 180)], shade(WOOD), 0.6) for i in range(-3, 4)],
        spotlight(79, 9, 120, 46),
        flat(ellipse, 79, 120, 46, 13, CREAM, opacity=0.75),
    ]
    return Picture(
        440,
        196,
        card(1, 1, 438, 186, 12),
        clip(rect(9, 9, 130, 168, WHITE, 8), stage),
        alcove,
        [flat(rect, 144, 9.5 + 44 * i, 278, 22, MIST, 6) for i in range(3)],
        staff(150, 162, 272, VIOLET),
    )


def song_shelf():
    """The band's stage; their names are written along its front."""
    spots = (66, 171, 276, 381)
    scene = [
        curtain(0, 0, 446, 100, VIOLET),
        rect(-2, 88, 450, 30, linear(WOOD, light(WOOD, 0.35)), width=0.9),
        [line([(223 + 24 * i, 88), (223 + 27 * i, 114)], shade(WOOD), 0.6) for i in range(-9, 10)],
        [[spotlight(x, 0, 101, 38), flat(ellipse, x, 101, 38, 8, CREAM, opacity=0.7)] for x in spots],
        rect(-2, 112, 450, 24, linear(CREAM, light(GOLD, 0.45))),
        [star(x + 55, 122.5, 4, PINK, width=0.7) for x in spots[:3]],
    ]
    return Picture(446, 134, clip(rect(1, 1, 444, 132, WHITE, 9), scene), rect(1, 1, 444, 132, None, 9))


def song_box():
    return Picture(
        344,
        112,
        card(1, 1, 342, 97, 10),
        clip(
            rect(1.6, 1.6, 340.8, 90, WHITE, 9.4),
            flat(rect, 0, 0, 344, 49, linear(light(PINK, 0.85), light(PINK, 0.68))),
        ),
        place(things.record_sleeve(), x=30, y=25, scale=0.9, rotate=-6),
    )


def instrument_box(chosen):
    colour, edge = (light(GREEN, 0.55), GREEN) if chosen else (WHITE, LILAC)
    return Picture(
        82,
        70,
        card(1, 1, 80, 68, 9, colour, edge),
        glow(41, 30, 28, WHITE),
        flat(rect, 4, 52, 74, 14, edge, 6),
        chosen and [circle(71, 11, 7, lit(GREEN), width=1), path("M67.5 11L70 13.8L74.5 8.4", stroke=WHITE, width=2)],
    )


def contact_settings():
    def half(x, colour, thing):
        band = clip(rect(x + 0.6, 7.6, 215.8, 110, WHITE, 8.4), flat(rect, x, 0, 218, 45, mix(colour, WHITE, 0.72)))
        return [card(x, 7, 217, 125, 9), band, place(thing, x=x + 23, y=104, scale=0.8, rotate=-8)]

    return Picture(
        446,
        244,
        half(3, PINK, things.envelope()),
        half(226, BLUE, things.phone()),
        well(3, 136, 440, 34, 9, MIST),
        card(3, 178, 440, 63, 9),
    )


def package_table():
    rows = [flat(rect, 0, 38 + 48 * i, 446, 48, MIST) for i in (0, 2)]
    inside = [
        flat(rect, 0, 0, 446, 38, linear(mix(BLUE, WHITE, 0.8), mix(BLUE, WHITE, 0.6))),
        rows,
        line([(0, 38), (446, 38)], width=0.9),
    ]
    return Picture(
        446,
        180,
        card(1, 2, 444, 177, 9),
        clip(rect(1.6, 2.6, 442.8, 175.8, WHITE, 8.4), inside),
        place(things.phone(), x=46, y=20, scale=0.72),
    )


def package_bar(metal, emblem):
    sheen = linear(light(metal, 0.2), light(metal, 0.75), light(metal, 0.2), light(metal, 0.6), end=(1, 0))
    return Picture(440, 36, flat(rect, 0, 0, 440, 36, sheen, 7), place(emblem, x=43, y=13))


def poster_row():
    """The game stretches this 1.65 times in height."""
    return Picture(450, 63, group(card(1, 1, 448, 102, 8), transform=f"scale(1 {1 / 1.65:.4f})"))


def pictures():
    return {
        "menu_background": menu_background(),
        "friends_bottom": Picture(446, 36, footer(36)),
        "friends_bar": poster_row(),
        "news_bottom": news_rows(),
        "profile_bar": Picture(446, 70, card(1, 1, 444, 68, 10), line([(69, 10), (69, 58)], LILAC)),
        "practice_box": practice_card(),
        "objective_table": objective_table(),
        "objective_tab": objective_tab(),
        "stats_box": stats_box(),
        "song_box": song_box(),
        "song_shelf": song_shelf(),
        "studio_table_background": Picture(150, 144, card(1, 1, 148, 142, 10), well(6, 6, 138, 130, 6, MIST)),
        "studio_instrument_white": instrument_box(False),
        "studio_instrument_green": instrument_box(True),
        "star_settings_box": contact_settings(),
        "pack_table": package_table(),
        "pack_silver_bar": package_bar(SILVER, fame_star(10, SILVER)),
        "pack_gold_bar": package_bar(GOLD, place(things.crown(), scale=0.58)),
    }
