"""The two stars who slide in on the title screen."""

from kit.palette import BLUE, CREAM, GOLD, INK, PINK, RED, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import Picture, circle, ellipse, path, place, rect, star

from .props import CASE, cord, dot, gem_star, guitar, lit, microphone, note, shadow, solid, sparkle, stroke, wash

FACE = "M-31-8C-31-40 31-40 31-8C32 16 18 28 0 28C-18 28-32 16-31-8Z"


def blush(skin, amount=0.3):
    return mix(skin, "#c2456e", amount)


def head(skin, *features):
    return [
        [[circle(x, 3, 6, skin), dot(x * 1.04, 3, 2.6, blush(skin))] for x in (-31, 31)],
        solid(FACE, skin, wash("M22-30Q34 14 4 29H40V-30Z", blush(skin, 0.18))),
        [ellipse(x, 11, 6, 3.4, PINK, stroke=None, opacity=0.4) for x in (-20, 20)],
        stroke("M-2 8Q0 10 2.5 8", blush(skin, 0.7), 1.1),
        features,
    ]


def eye(x, iris):
    return [
        ellipse(x, -1, 6.6, 7.8, WHITE, width=0.9),
        ellipse(x, -0.5, 4.8, 6.2, iris, stroke=None),
        ellipse(x, -0.5, 2.9, 4, INK, stroke=None),
        dot(x - 1.8, -3.4, 1.9, WHITE),
        dot(x + 2, 2.4, 0.9, WHITE),
        stroke(f"M{x - 7} -3Q{x} -13 {x + 7} -3", width=2),
    ]


def sneaker(colour):
    return solid(
        "M-9-15H7Q8-9 15-7Q21-5 20 2H-10Z",
        lit(colour),
        rect(-12, -2, 36, 6, WHITE, width=0.8),
        path("M11-2Q11-8 17-8L22-2Z", WHITE, width=0.8),
        stroke("M3-11L7-12M5-8L9-9.5", WHITE, 1.1),
        dot(-3, -8, 2.3, WHITE),
    )


def guitarist():
    skin, hair, jeans = "#c98a5b", "#3b2a63", "#3f56b0"
    quiff = "M-32 2Q-41-18-31-31L-37-39L-24-39Q-22-53-6-55L-9-48Q10-62 34-52L25-47Q40-44 43-33L34-33Q38-14 32 2L27-15Q8-12-3-23Q-12-13-26-16Z"
    lens = solid("M3-8H25Q26 7 14 7Q4 7 3-8Z", lit(VIOLET), stroke("M11-9L6 3M17-9L10 8", CREAM, 1.8, opacity=0.6))
    face = head(
        skin,
        solid("M-11 14Q1 17 13 12Q11 24 1 24Q-8 24-11 14Z", "#7a2444", wash("M-12 10H14V16Q1 21-12 17Z", WHITE)),
        lens,
        place(lens, flip=True),
        stroke("M-30-7L-25-8H25L30-7", width=2.6),
        solid(quiff, lit(hair), stroke("M-20-31Q-4-48 18-48M-4-32Q10-41 28-38", light(BLUE, 0.1), 2.2, opacity=0.8)),
        circle(-32, 9, 2.4, None, stroke=GOLD, width=1.3),
    )
    return Picture(
        170,
        205,
        shadow(80, 197, 58, 8, 0.6),
        cord("M69 148L56 168L50 184", jeans, 15),
        cord("M87 148L102 164L103 184", jeans, 15),
        stroke("M52 167l7 2M98 164l7-2", light(jeans), 1.4),
        place(sneaker(RED), x=49, y=195, flip=True),
        place(sneaker(RED), x=104, y=195),
        cord("M96 104L112 122L128 112", shade(TEAL, 0.15), 11),
        solid(
            "M60 97Q78 88 96 97L99 151Q78 157 57 151Z",
            lit(TEAL),
            path("M70 90H86L88 158H68Z", CREAM),
            star(78, 113, 6.5, PINK, width=0.8),
            path("M70 92L62 104L69 113ZM86 92L94 104L87 113Z", light(TEAL), width=0.9),
            cord("M94 94L60 142", CASE, 3.5),
        ),
        place(guitar(GOLD), x=72, y=142, rotate=62, scale=1.05),
        circle(129, 112, 6.4, skin),
        stroke("M127 107l2 4M131 106.500l1.5 4", width=0.8),
        cord("M59 103L43 122L60 135", TEAL, 11),
        circle(66, 138, 6.4, skin),
        place(face, x=76, y=66, rotate=-6),
        place(note(PINK), x=146, y=72, rotate=12),
        sparkle(22, 92, 6, GOLD),
    )


def singer():
    skin, hair = "#fbd0a8", "#f0508c"
    mane = "M-30-30C-48-10-36 10-46 26Q-50 44-32 48Q-36 42-30 38Q-20 48 0 40Q20 48 30 38Q36 44 30 50Q54 44 47 24C38 8 48-12 30-30Z"
    fringe = "M-33 6C-46-52 44-56 33 6Q30-12 14-23Q8-12-8-12L-5-18Q-16-9-27-10Z"
    face = head(
        skin,
        eye(-13, TEAL),
        stroke("M-20-3L-23.5-6M7 1Q13-6 20 0L23.5-3", width=2),
        solid("M-7 14Q0 15.5 7 14Q7 24 0 24Q-7 24-7 14Z", "#7a2444", dot(0, 25, 5, PINK)),
        solid(fringe, lit(hair), stroke("M-23-22Q-14-33 0-32M6-32L10-31", CREAM, 2.6, opacity=0.7)),
        gem_star(26, -24, 8.5),
        [circle(x, 13, 4.4, None, stroke=GOLD, width=1.7) for x in (-32, 32)],
    )
    boot = solid(
        "M-7-24H7L6-8Q17-6 17 2H-7Z",
        lit(WHITE),
        rect(-9, -1, 30, 4, PINK, width=0.8),
        star(0, -15, 3.4, GOLD, width=0.6),
    )
    return Picture(
        165,
        205,
        shadow(88, 197, 50, 8, 0.6),
        place(
            solid(mane, lit(shade(hair, 0.22)), stroke("M-39 8Q-44 28-38 38M39 8Q46 26 40 38", hair, 2)),
            x=84,
            y=66,
            rotate=6,
        ),
        cord("M78 150L74 176M96 150L104 176", skin, 10),
        place(boot, x=74, y=195, flip=True),
        place(boot, x=107, y=195, rotate=-8),
        cord("M102 103L124 94L137 70", skin, 8.5),
        cord("M140 62L142 51M136 62L132 53", skin, 3.2),
        circle(138, 66, 6.4, skin),
        cord("M130 75L138 79", TEAL, 2.6),
        solid(
            "M72 128H100Q112 142 117 155Q108 161 100 158Q88 165 76 159Q64 162 56 155Q62 140 72 128Z",
            lit(VIOLET),
            stroke("M79 132L75 160M93 132L100 160", shade(VIOLET, 0.4), 1.1),
            stroke("M56 154Q64 160 76 157Q88 163 100 156Q108 159 117 153", PINK, 4),
            [sparkle(x, y, 2.6) for x, y in ((69, 146), (87, 143), (104, 147))],
        ),
        solid(
            "M69 98Q86 88 103 98L99 130H73Z",
            lit(GOLD),
            path("M77 90Q86 108 95 90Z", skin),
            star(88, 115, 7, PINK, width=0.8),
        ),
        rect(71, 126, 30, 6, CASE, 2),
        rect(82, 125, 8, 8, GOLD, 2, width=0.9),
        place(face, x=84, y=66, rotate=6),
        cord("M70 104L56 122L50 110", skin, 8.5),
        place(microphone(TEAL), x=56, y=91, rotate=22, scale=0.95),
        circle(49.5, 108, 6.2, skin),
        place(note(GOLD, double=True), x=20, y=74, rotate=-12),
        sparkle(146, 118, 6, GOLD),
    )
