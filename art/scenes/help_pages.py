"""The pictures of the help pages, and the card they lie on."""

from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import Picture, circle, line, linear, path, place, rect, star

from . import idols, paparazzi, poster_screens, posters
from .diagram import HEIGHT, WIDTH, arrow, burst, coin, finger, plate, room, tick
from .props import CASE, NIGHT, PARTY, STEEL, WOOD, beam, bricks, confetti, cord, crowd, curtain, dot, fairy_lights
from .props import floorboards, gem_star, glow, guitar, heart, inset, lit, patch, record, rounded, shadow, skyline
from .props import solid, sparkle, speaker, stroke


def card():
    return Picture(
        348,
        238,
        patch(3, 5, 344, 233, NIGHT, 12, opacity=0.2),
        rect(1.5, 1, 345, 233, linear(WHITE, CREAM), 12, width=1.4),
    )


def price_tag(x, y, angle):
    return place(path("M0 0L8-8H28V8H8Z", CREAM), dot(6, 0, 1.3, CASE), coin(19, 0, 6), x=x, y=y, rotate=angle)


def sofa(colour):
    return [
        shadow(0, 0, 60, 6),
        [rect(x, -8, 5, 8, WOOD, 1) for x in (-42, 37)],
        rect(-40, -52, 80, 40, lit(shade(colour, 0.12)), 11),
        [dot(x, -39, 1.4, shade(colour, 0.6)) for x in (-24, -8, 8, 24)],
        rect(-44, -17, 88, 11, shade(colour), 3),
        [rect(x, -26, 36, 12, lit(light(colour, 0.2)), 5) for x in (-36, 0)],
        [rect(x, -35, 15, 29, lit(colour), 6) for x in (-50, 35)],
        place(rect(-9, -9, 18, 18, lit(GOLD), 4), star(0, 0, 5, CREAM, stroke=None), x=-23, y=-33, rotate=-12),
    ]


def pot_plant():
    leaf = [path("M0 0Q-13-22 0-42Q13-22 0 0Z", lit(GREEN)), stroke("M0-3V-32", shade(GREEN), 0.8)]
    return [
        shadow(0, 0, 18, 4),
        [place(leaf, y=-18, rotate=a, scale=1 - abs(a) / 260) for a in (-56, 56, -28, 28, 0)],
        path("M-11-18H11L8 0H-8Z", rounded("#f0784a")),
        rect(-13, -22, 26, 6, lit("#f0784a"), 2),
    ]


def shop():
    return plate(
        room(light(TEAL, 0.3)),
        solid(
            "M52 12H108V52H52Z",
            linear(VIOLET, PINK, GOLD),
            place(skyline(2, 106, 16, 50, DUSK, GOLD, 120), x=50, scale=0.5),
        ),
        cord("M52 12H108V52H52ZM80 12V52", CREAM, 2),
        place(sofa(PINK), x=76, y=114),
        price_tag(120, 84, 28),
        place(pot_plant(), x=16, y=106, scale=0.75),
        path("M164 110L196 99L228 110L196 121Z", GREEN, fill_opacity=0.6, stroke=WHITE, stroke_dasharray="4 3"),
        place(speaker(GOLD), x=196, y=111, scale=0.72),
        tick(196, 36, 1.2),
        finger(205, 38, -50),
        place(guitar(RED), x=268, y=90, rotate=7, scale=0.82),
        price_tag(276, 36, 62),
        [sparkle(x, y, 5, WHITE) for x, y in ((168, 66), (226, 88), (160, 84))],
    )


def hanger(x, *garment):
    return place(cord("M0 8V3Q5-2 0-4M0 8L-15 15H15Z", STEEL, 0.8), garment, x=x, y=22)


def style():
    tee = "M-6 10Q0 16 6 10L15 13L22 25L15 29L12 25V50H-12V25L-15 29L-22 25L-15 13Z"
    dress = "M-9 11L-5 11Q0 19 5 11H9L8 32Q18 48 20 64Q0 70-20 64Q-18 48-8 32Z"
    jacket = "M-6 10H6L16 13L22 46L15 47L13 30V52H-13V30L-15 47L-22 46L-16 13Z"
    boot = path("M-6-18H5V-7Q15-6 15 0H-6Z", lit(RED))
    return plate(
        room(light(PINK, 0.45)),
        cord("M12 112V20H142V112", STEEL, 2.4),
        hanger(38, solid(tee, CREAM, [patch(-24, y, 48, 3.5, BLUE) for y in range(17, 50, 7)])),
        hanger(
            116,
            solid(
                jacket,
                lit(VIOLET),
                path("M-6 10L0 30L6 10Z", CREAM),
                stroke("M0 30V52", GOLD, 1.6),
                star(7, 36, 3.4, GOLD, stroke=None),
            ),
        ),
        hanger(
            77,
            solid(
                dress,
                lit(TEAL),
                [dot(x + y % 16 / 2, y, 1.5, WHITE) for x in range(-20, 20, 8) for y in range(40, 70, 8)],
                rect(-10, 30, 20, 4, GOLD),
            ),
        ),
        [place(boot, x=x, y=112) for x in (44, 32)],
        [place(idols.sneaker(BLUE), x=x, y=111, scale=0.65) for x in (112, 98)],
        glow(200, 66, 60, WHITE),
        inset(idols.singer(), 196, 64, 0.6),
        rect(256, 10, 32, 106, CREAM, 16),
        [circle(272, 25 + 19 * i, 7.5, lit(colour)) for i, colour in enumerate(PARTY)],
        finger(274, 82, -20),
    )


def practice():
    return plate(
        room(light(VIOLET, 0.45)),
        inset(idols.guitarist(), 58, 64, 0.6),
        arrow(120, 60),
        inset(paparazzi.countdown(), 164, 68, 1.15),
        path("M164 60V45A15 15 0 1 1 151 67.5Z", light(TEAL), stroke=None),
        stroke("M164 48V60L155 65", width=1.8),
        arrow(206, 60),
        glow(256, 52, 50, CREAM),
        inset(paparazzi.bubble(64, 62, (2, 50), 26), 256, 54),
        gem_star(247, 48, 17),
        [coin(x, y) for x, y in ((273, 40), (269, 57))],
        finger(268, 70),
    )


def friends():
    return plate(
        burst(TEAL),
        place(floorboards(164, 210), scale=WIDTH / 480),
        fairy_lights(-5, 305, 0, 12, 12),
        inset(idols.guitarist(), 102, 66, 0.57),
        inset(idols.singer(), 204, 66, 0.57),
        place(heart(PINK), x=153, y=28, scale=1.1),
        inset(poster_screens.pictures()["design_friend_icon.png"], 32, 56, 1.1),
        [coin(*spot) for spot in ((276, 40, 8), (264, 60, 10), (280, 80, 9))],
    )


def bill_posting():
    def poster(number, x, angle, scale):
        return inset(posters.billed(number), x, 60, scale, rotate=angle)

    return plate(
        place(bricks(2, 170, "#d9707a"), scale=WIDTH / 480),
        rect(-2, 106, WIDTH + 4, 24, lit(shade(STEEL))),
        glow(48, 60, 54, CREAM),
        inset(poster_screens.places_emblem(), 49, 70, 1),
        arrow(106, 62, scale=0.9),
        poster(4, 248, 7, 0.8),
        poster(7, 208, 3, 0.88),
        poster(1, 158, -4, 1.04),
        [gem_star(x, 110, 9) for x in (138, 158, 178)],
        [coin(x, y) for x, y in ((270, 106), (282, 96))],
    )


def studio():
    faders = [
        [
            line([(x, 102), (x, 120)], width=1.4),
            rect(x - 3.5, 103 + x * 7 % 11, 7, 5, PARTY[i % 3], 1.2, width=0.7),
            circle(x, 96, 2.4, CREAM, width=0.7),
        ]
        for i, x in enumerate(range(150, 290, 13))
    ]
    levels = [
        patch(158 + 5 * i, 50 - h, 3, 2 * h, TEAL, 1.5) for i, h in enumerate((3, 8, 14, 6, 11, 17, 9, 4, 12, 7, 3))
    ]
    foam = [
        rect(x, y, 20, 20, lit(shade(VIOLET, 0.35 + (x + y) % 40 / 100)), width=0.5)
        for x in range(0, WIDTH, 20)
        for y in range(0, HEIGHT, 20)
    ]
    return plate(
        foam,
        glow(68, 66, 74, light(PINK)),
        inset(idols.singer(), 68, 66, 0.6),
        rect(179, 70, 12, 20, CASE),
        rect(150, 24, 70, 52, lit(STEEL), 5),
        rect(154, 28, 62, 44, NIGHT, 3),
        levels,
        glow(185, 12, 14, RED),
        circle(185, 12, 5, lit(RED)),
        path("M142 88H296L304 128H132Z", lit(STEEL)),
        faders,
        glow(260, 46, 44, GOLD),
        record(260, 46, 29, PINK, GOLD),
        sparkle(280, 24, 8, WHITE),
    )


def phone(x, y, angle, *screen):
    return place(
        rect(-28, -51, 56, 102, lit(CASE), 9, width=1.5),
        rect(-24, -42, 48, 82, linear(WHITE, light(BLUE, 0.7)), 3, width=0.8),
        patch(-7, -47.5, 14, 2, STEEL, 1),
        dot(0, 45.5, 2.6, STEEL),
        screen,
        x=x,
        y=y,
        rotate=angle,
    )


def envelope(y=0):
    return place(rect(-16, -11, 32, 22, CREAM, 2.5), path("M-15-10L0 3L15-10Z", lit(GOLD), width=1), y=y)


def backstage():
    ringing = stroke("M34-34Q42-24 38-12M40-40Q51-25 45-9", CREAM, 2.2)
    return plate(
        burst(VIOLET),
        phone(
            52,
            64,
            -9,
            gem_star(0, -15, 19),
            envelope(22),
            circle(15, 12, 4.5, lit(RED)),
            ringing,
            place(ringing, rotate=180),
        ),
        arrow(116, 66),
        patch(138, 0, 162, 126, linear(NIGHT, "#b0499a")),
        rect(136, 102, 166, 26, lit(WOOD)),
        [beam(x, -4, angle, 130, 30, CREAM, 0.7) for x, angle in ((170, -22), (268, 22))],
        confetti(2, 30, 150, 0, 140, 80),
        inset(idols.guitarist(), 222, 60, 0.52),
        [solid(f"M{x} -2h24v112h-24Z", RED, curtain(x, 0, 24, 112, RED, 8)) for x in (136, 277)],
        place(crowd(2, 121, NIGHT, 150, 0.6), x=142),
    )


def phone_number():
    def code(colour):
        return [[rect(x, -34, 9, 13, WHITE, 2, width=0.8), dot(x + 4.5, -27.5, 2, colour)] for x in (-21, -10, 1, 12)]

    keys = [rect(x, y, 12, 10, lit(light(VIOLET)), 3, width=0.8) for x in (-20, -6, 8) for y in (-15, -2, 11, 24)]
    return plate(
        burst(BLUE),
        phone(
            48,
            63,
            -6,
            rect(-21, -35, 42, 14, WHITE, 3, width=0.8),
            [dot(x, -28, 1.6, CASE) for x in range(-15, 16, 5)],
            keys,
        ),
        finger(62, 82),
        arrow(100, 62),
        place(envelope(), x=150, y=68, scale=1.8, rotate=-6),
        place(rect(-26, -38, 52, 21, CREAM, 6), code(PINK), x=150, y=58, rotate=5),
        arrow(200, 62),
        phone(252, 63, 6, code(PINK), tick(0, 10, 1.7)),
    )


def pictures():
    return {
        "help_box.png": card(),
        "help_shop_image.png": shop(),
        "help_style_image.png": style(),
        "help_interaction_image.png": practice(),
        "help_friends_image.png": friends(),
        "help_poster_image.png": bill_posting(),
        "help_studio_image.png": studio(),
        "help_image_backstage.png": backstage(),
        "help_image_number.png": phone_number(),
    }
