"""The little objects that icons show, each drawn about its own origin and some 40 points across."""

import math

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import circle, clip, ellipse, group, line, linear, path, place, polygon, rect, star

from .signs import stroke
from .surfaces import LILAC, NIGHT, SAND, flat, lit, twinkle
from .treasure import AMBER, SILVER, WOOD, fame_star, record

SKINS = ("#f6c9a0", "#b9784e", "#e5a877")


def shine(d, width=1.3):
    return path(d, stroke=WHITE, width=width, opacity=0.7)


def sofa(colour=CREAM, cushion=GOLD):
    return group(
        [rect(x, 11, 4, 5, WOOD, 1) for x in (-15, 11)],
        rect(-15, -14, 30, 22, lit(colour), 7),
        [flat(circle, x, -7, 1, shade(colour)) for x in (-8, 0, 8)],
        rect(-15, 6, 30, 7, shade(colour, 0.2), 2),
        [rect(x, 1, 12, 7, lit(colour), 2.5) for x in (-12, 0)],
        place(path("M-5-5Q0-3.5 5-5Q3.5 0 5 5Q0 3.5-5 5Q-3.5 0-5-5Z", lit(cushion)), x=-5, y=-3, rotate=-14),
        [rect(x, -4, 8, 17, lit(colour), 4) for x in (-19.5, 11.5)],
    )


def shirt():
    body = "M-6-13Q0-7 6-13L12-11L19.5-2L13 3L10.5 0V17Q0 19-10.5 17V0L-13 3L-19.5-2L-12-11Z"
    return group(
        stroke("M0-11V-14.5C5-15.5 3.5-20.5 0-20Q-2-19.8-2.5-18", 1.2, GOLD, 0.9),
        path("M-6-13H6L0-6Z", shade(CREAM)),
        path(body, lit(CREAM)),
        clip(
            path(body, WHITE),
            path("M-19-2L-13 3M19-2L13 3M-7-13Q0-6 7-13", stroke=PINK, width=5),
            flat(path, "M7-2V19H11V-2Z", shade(CREAM, 0.16)),
        ),
        path(body),
        place(fame_star(7, PINK), y=5),
    )


def phone():
    return group(
        place(
            rect(-11, -18, 22, 36, lit(CREAM), 4.5),
            rect(-8, -13, 16, 24, linear(VIOLET, PINK), 1.5, width=0.9),
            flat(path, "M-7.5-12.5H3L-7.5 2Z", WHITE, opacity=0.25),
            fame_star(6.5),
            line([(-2.5, -15.4), (2.5, -15.4)], width=0.9),
            circle(0, 14.5, 1.6, SAND, width=0.7),
            rotate=8,
        ),
        path("M15-11Q17-7 15.5-3M18.5-14Q22-7 19-.5M-15 11Q-17 7-15.5 3M-18.5 14Q-22 7-19 .5", stroke=CREAM, width=1.6),
    )


def bust(skin, hair, top, long_hair=False, shades=False):
    """A smiling head and shoulders."""
    eyes = [flat(ellipse, x, -3, 1.1, 1.5, INK) for x in (-3.4, 3.4)]
    glasses = path("M-7-5H7V-3Q6.5-.5 4-.5Q1.5-.5 1-3.5H-1Q-1.5-.5-4-.5Q-6.5-.5-7-3Z", INK, width=0.6)
    fringe = (
        "M-9-3C-12-18 12-18 9-3Q5-5 2-9Q-3-5-9-3Z"
        if long_hair
        else "M-9-4Q-11-12-6-13Q-1-18 8-15Q11-10 9-4L6-8.5Q0-7-6-9Z"
    )
    return group(
        long_hair and path("M-10-5C-11-18 11-18 10-5L11 7H-11Z", shade(hair)),
        path("M-11 16Q-11 4 0 4Q11 4 11 16Z", lit(top)),
        circle(0, -4, 8.8, skin),
        path(fringe, lit(hair)),
        glasses if shades else eyes,
        [flat(ellipse, x, 0.2, 1.7, 1, PINK, opacity=0.45) for x in (-5.5, 5.5)],
        path("M-2.2 1Q0 3.2 2.2 1", width=0.9),
    )


def friends():
    return group(
        place(bust(SKINS[1], NIGHT, TEAL), x=9, y=-2), place(bust(SKINS[0], "#c23a6b", VIOLET, True), x=-8, y=2)
    )


def band():
    return group(
        place(bust(SKINS[0], GOLD, PINK, True), x=-12, y=-3, scale=0.82),
        place(bust(SKINS[2], RED, GREEN), x=12, y=-3, scale=0.82),
        place(bust(SKINS[1], NIGHT, GOLD, shades=True), y=4, scale=0.92),
    )


def family():
    return group(
        place(bust(SKINS[2], "#7a4630", BLUE, True), x=-5, y=-1, scale=1.1),
        place(bust(SKINS[2], AMBER, GOLD), x=9, y=6, scale=0.7),
    )


def poster():
    return place(
        path("M-13-17H13V11L7 17H-13Z", CREAM),
        flat(rect, -10, -14, 20, 20, linear(VIOLET, PINK), 1),
        place(fame_star(8), y=-3.5),
        path("M-9 9.5H6M-9 13H1", width=1.4),
        path("M13 11H7V17Z", SAND, width=0.9),
        circle(0, -17, 2.3, RED, width=0.9),
        rotate=-8,
    )


def microphone(body=NIGHT):
    head = circle(0, -11, 8.5, lit(SILVER))
    mesh = [line([(i - 9, -20), (i + 9, -2)], shade(SILVER), 0.6) for i in range(-12, 13, 4)]
    return group(
        path("M-5-3L-3 18Q0 20 3 18L5-3Z", body),
        shine("M-2.4 2L-1.4 15", 0.9),
        head,
        clip(head, mesh, place(mesh, flip=True)),
        circle(0, -11, 8.5, None),
        rect(-6.5, -5, 13, 4, lit(GOLD), 1.6),
        shine("M-5.5-13Q-4.5-16.5-1-17"),
    )


def studio_microphone():
    return group(
        stroke("M-12-4V0A12 12 0 0 0 12 0V-4M0 12V17M-8 17.5H8", 2.2, GOLD),
        rect(-8, -19, 16, 27, linear(WHITE, SILVER, shade(SILVER), end=(1, 0)), 8),
        [path(f"M-7.5 {y}h4.5M7.5 {y}h-4.5", width=1) for y in (-12, -8.5, -5)],
        rect(-8, -2.5, 16, 3.5, PINK, width=0.9),
    )


def headphones_on_record():
    return group(
        place(record(14), y=4),
        stroke("M-16.5 3V0C-16.5-21 16.5-21 16.5 0V3", 2.8),
        [place(rect(-20.5, -2, 8.5, 15, lit(GOLD), 4), shine("M-18 2V7"), flip=side) for side in (False, True)],
    )


def record_sleeve():
    return group(
        place(record(13.5, label=GOLD), x=7),
        rect(-20, -14.5, 27, 29, linear(CREAM, SAND), 2),
        place(quaver(PINK), x=-6.5, scale=0.85),
    )


def guitar(colour=AMBER):
    body = "M0-6C7-6 8.5-2 6.8 2C6 4.5 10.5 6.5 10.5 12C10.5 22.5-10.5 22.5-10.5 12"
    body += "C-10.5 6.5-6 4.5-6.8 2C-8.5-2-7-6 0-6Z"
    return group(
        path(body, lit(colour)),
        path("M-4.5-20H4.5M-4.5-17H4.5", width=1.5),
        rect(-1.9, -17, 3.8, 20, shade(WOOD, 0.4), width=0.9),
        rect(-3, -22.5, 6, 8, WOOD, 1.5, width=1),
        circle(0, 5.5, 3.7, INK, stroke=CREAM, width=0.8),
        rect(-4, 13, 8, 2.2, NIGHT, 1, width=0.6),
        path("M-.7-15V14M.7-15V14", stroke=CREAM, width=0.4),
        shine("M-7.8 10Q-8.6 14-6 16.5", 1.1),
    )


def drum():
    return group(
        stroke("M-13-17L0-5M14-16L3-5", 1.5, SAND, 1),
        path("M-14-3V10A14 5.5 0 0 0 14 10V-3Z", linear(light(RED), RED, shade(RED), end=(1, 0))),
        path("M-13.5 0L-9 13L-4.5 3L0 15L4.5 3L9 13L13.5 0", stroke=CREAM, width=1.1),
        stroke("M-14 10A14 5.5 0 0 0 14 10", 1.5, GOLD, 0.9),
        ellipse(0, -3, 14.5, 5.8, GOLD),
        ellipse(0, -3.4, 11.8, 3.9, CREAM, width=0.7),
    )


def instruments():
    return group(place(guitar(), x=-6, y=-1, rotate=18, scale=0.92), place(drum(), x=9, y=7, scale=0.72))


def quaver(colour):
    d = "M0 5V-12H3Q4-8 8.5-6Q11-2.5 8 1.5Q8-3.5 3-5V7C3 13-8.5 13.5-8.5 8C-8.5 4-3 2.5 0 5Z"
    return group(path(d, lit(colour)), shine("M-6.2 7.5Q-5.5 5.8-3.5 5.7", 1))


def beamed_quavers(colour):
    d = "M-6 5V-9.5L12-13V4.5C12 10 2 10.5 2 5.5C2 2 6.5 .8 9 2.5V-6.8L-3-4.5V7.5"
    d += "C-3 13-13 13.5-13 8.5C-13 5-8.5 3.5-6 5Z"
    return group(path(d, lit(colour)), shine("M-3.5-8L8-10.3M-10.8 8Q-10.3 6.6-8.5 6.4", 1))


def bolt(colour=GOLD):
    return group(path("M1-18H11L4-5H12L-7 19L-2 2H-10Z", lit(colour)), shine("M2.2-15.5L-5.8-.2", 1))


def jam():
    return group(
        place(guitar(RED), x=-4, y=1, rotate=32, scale=0.95),
        place(quaver(GOLD), x=13, y=8, scale=0.75),
        place(quaver(CREAM), x=-12, y=-11, scale=0.55, rotate=-12),
    )


def super_jam():
    return group(
        place(guitar(TEAL), x=-1, y=2, rotate=40, scale=0.92),
        place(guitar(PINK), x=1, y=2, rotate=-40, scale=0.92),
        place(bolt(), y=-2, scale=0.95),
    )


def door(colour=RED):
    return group(
        rect(-13, -19, 26, 38, CREAM, 2),
        rect(-10, -16, 20, 35, lit(colour), 1),
        [rect(-6.5, y, 13, h, shade(colour, 0.18), 1, width=0.7) for y, h in ((-12.5, 12), (5, 10))],
        star(0, -6.3, 4.4, GOLD, width=0.6),
        circle(6.8, 2.2, 1.9, GOLD, width=0.8),
    )


def way_out():
    return group(
        rect(-8, -18, 25, 35, CREAM, 2),
        rect(-5, -15, 19, 32, linear(light(GOLD, 0.6), GOLD), width=0.9),
        path("M14-15L4-11V20L14 17Z", lit(WOOD)),
        circle(6.6, 4, 1.1, GOLD, width=0.6),
        path("M-21 1L-11-8.5V-3H0V5H-11V10.5Z", lit(GREEN)),
    )


def window():
    curtain = path("M-17-15H-6Q-7-2-13 3Q-10 9-11 16H-17Z", lit(PINK))
    return group(
        rect(-14, -14, 28, 28, CREAM, 1),
        rect(-11, -11, 22, 22, linear(BLUE, light(BLUE, 0.7)), width=0.8),
        stroke("M0-10V10M-10 0H10", 1.4, outline=0.7),
        rect(-16, 13, 32, 4, CREAM, 1.5),
        curtain,
        place(curtain, flip=True),
        stroke("M-18-15.5H18", 1.8, GOLD, 1),
    )


def wallpaper():
    return group(
        rect(-18, -17, 27, 32, light(TEAL, 0.55), 1),
        [flat(rect, x, -16.4, 3.6, 27, TEAL) for x in (-15, -7.5, 0)],
        rect(-18, 10, 27, 5, CREAM),
        path("M15-5H18.5V3H8V8", width=1.7),
        rect(5.5, 7, 5, 12, lit(GOLD), 2),
        rect(-4, -10, 20, 9.5, lit(PINK), 3),
        shine("M-1-7.5H12"),
    )


def floor():
    tile = [(0, -6), (9.5, 0), (0, 6), (-9.5, 0)]
    tiles = ((0, -8, CREAM), (-9.5, -2, VIOLET), (9.5, -2, VIOLET), (0, 4, CREAM))
    return group(
        path("M-19-2V4L0 16V10Z", WOOD),
        path("M19-2V4L0 16V10Z", shade(WOOD)),
        [place(polygon(tile, lit(colour)), x=x, y=y) for x, y, colour in tiles],
        twinkle(12, -12, 4.5),
    )


def table_lamp():
    return group(
        path("M-3-1C-12 6-8 15-5 16H5C8 15 12 6 3-1Z", lit(TEAL)),
        shine("M-4.5 5Q-6 8-5 11"),
        rect(-7, 15, 14, 3.5, WOOD, 1.5),
        path("M10-2V4", width=0.8),
        circle(10, 5, 1.4, GOLD, width=0.7),
        path("M-8-18H8L14.5-2Q0 1-14.5-2Z", linear(CREAM, GOLD)),
        path("M-3-17L-5.5-1.5M3-17L5.5-1.5", stroke=AMBER, width=0.7),
    )


def growing_house():
    return group(
        rect(-15, -3, 26, 19, lit(CREAM)),
        path("M-19-2L-2-17L15-2Z", lit(PINK)),
        rect(-10, 4, 8, 12, BLUE, 1, width=0.9),
        circle(-2, -7, 2.4, CREAM, width=0.8),
        path("M10-2L19.5 8H14V18H6V8H.5Z", lit(GREEN)),
    )


def camera():
    return group(
        path("M-7-9L-4.5-14H4.5L7-9Z", CREAM, width=1.8),
        rect(-17, -9.5, 34, 23, lit(CREAM), 4.5, width=1.8),
        circle(0, 2, 8, NIGHT, width=1.8),
        flat(circle, 0, 2, 5, lit(BLUE)),
        flat(circle, -1.8, 0.2, 1.7, WHITE),
        flat(circle, 12, -4.5, 2, PINK),
    )


def envelope():
    return group(
        rect(-18, -12.5, 36, 25, lit(CREAM), 3),
        path("M-17 11.5L-4-1M17 11.5L4-1", stroke=shade(CREAM, 0.4), width=0.9),
        path("M-17.2-11.6L0 3.5L17.2-11.6Q16.5-12.5 15-12.5H-15Z", WHITE),
        place(heart(), y=2, scale=0.36),
    )


def heart(colour=PINK):
    return path("M0 13C-24-3-9-21 0-7C9-21 24-3 0 13Z", lit(colour), width=2.2)


def speech_bubbles():
    return group(
        path("M2-5H13Q19-5 19 1V6Q19 11 14 12L15 17L8 12H2Q-4 12-4 6V1Q-4-5 2-5Z", lit(GOLD)),
        path("M-12-16H3Q10-16 10-9V-3Q10 4 3 4H-6L-14 10L-13 4Q-19 3-19-3V-9Q-19-16-12-16Z", lit(CREAM)),
        place(heart(), x=-4.5, y=-6, scale=0.48),
    )


def megaphone():
    return place(
        path("M-10 4L-8 15H-3L-4 4Z", NIGHT),
        rect(-18, -6, 10, 12, lit(RED), 3),
        path("M-9-6Q3-7 11-15V15Q3 7-9 6Z", lit(CREAM)),
        ellipse(11, 0, 4.5, 15, RED),
        flat(ellipse, 11.6, 0, 2, 10.5, shade(RED, 0.5)),
        rotate=-14,
    )


def trophy():
    return group(
        stroke("M-10-12H-17Q-17-1-7 0M10-12H17Q17-1 7 0", 2, GOLD),
        path("M-2.5 3L-4 12H4L2.5 3Z", AMBER),
        path("M-12-17H12C12-3 8 4.5 0 4.5C-8 4.5-12-3-12-17Z", linear(light(GOLD, 0.6), GOLD, AMBER, end=(1, 0))),
        rect(-10, 11, 20, 7, lit(VIOLET), 2),
        star(0, -7, 6, CREAM, width=0.8),
    )


def crown():
    return group(
        path("M-14 12L-17-8L-8 0L0-13L8 0L17-8L14 12Z", linear(light(GOLD, 0.5), GOLD, AMBER)),
        [circle(x, y, 2.6, CREAM) for x, y in ((-17, -9), (0, -14), (17, -9))],
        rect(-15, 9, 30, 6, lit(PINK), 2),
        circle(0, 3, 2.6, TEAL, width=0.9),
    )


def light_bulb():
    return group(
        rect(-5, 8, 10, 9, lit(SILVER), 3),
        path("M-4.5 12.5H4.5", width=0.8),
        path("M-5.5 9C-5.5 3-12.5 1-12.5-6C-12.5-22 12.5-22 12.5-6C12.5 1 5.5 3 5.5 9Z", linear(CREAM, GOLD)),
        path("M-2 8.5L-4-3L0 0L4-3L2 8.5", stroke=AMBER),
        shine("M-8.5-7Q-8-12.5-3-14", 1.8),
    )


def stopwatch(colour=PINK, elapsed=0.33):
    """`elapsed` is the share of the dial that the hand has swept."""
    x, y = 12 * math.sin(math.tau * elapsed), -12 * math.cos(math.tau * elapsed)
    return place(
        place(rect(-2.2, -20, 4.4, 6, SILVER, 1), rotate=42),
        rect(-2, -20, 4, 6, SILVER),
        rect(-5, -22.5, 10, 4, lit(GOLD), 1.6),
        circle(0, 0, 16.5, lit(colour)),
        circle(0, 0, 12.6, linear(WHITE, LILAC), width=0.9),
        flat(path, f"M0 0V-12A12 12 0 {int(elapsed > 0.5)} 1 {x:.2f} {y:.2f}Z", light(colour, 0.45)),
        [place(line([(0, -11), (0, -9.5 if i % 3 else -8.5)], width=0.8), rotate=30 * i) for i in range(12)],
        line([(0, 0), (x * 0.78, y * 0.78)], width=1.8),
        line([(0, 0), (0, -7)], width=1.1),
        circle(0, 0, 1.7, GOLD, width=0.8),
        shine("M-13.5-5.5A14.5 14.5 0 0 1-6.5-13", 1.1),
        y=2.5,
    )


def price_tag():
    return place(
        path("M0-18L10-9V14Q10 17 7 17H-7Q-10 17-10 14V-9Z", lit(CREAM), width=1.6),
        circle(0, -10, 2.2, INK),
        circle(0, 5, 7, lit(GOLD), width=1.4),
        flat(star, 0, 5.2, 4.8, WHITE),
        rotate=38,
    )


def clipboard():
    return group(
        rect(-13, -16, 26, 34, lit(WOOD), 3),
        rect(-10, -12, 20, 27, WHITE, 1, width=0.8),
        rect(-6, -18.5, 12, 7, lit(SILVER), 2),
        [[path(f"M-7.5 {y}l2 2l3-4", stroke=GREEN, width=1.6), path(f"M.5 {y}H7")] for y in (-5, 2, 9)],
    )
