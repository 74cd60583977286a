"""The paparazzi game: the red carpet, the schedule card and the interview's controls."""

from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import Picture, circle, ellipse, line, linear, path, place, rect, star

from .props import CASE, NIGHT, STEEL, WOOD, beam, cord, crowd, dot, gem_star, glow, heart, lit, patch, rounded, shadow
from .props import solid, sparkle, stroke, twinkles, wash

CARPET_TILE = 256
ROPE_TILE = 128
BAR = (200, 22)


def repeating(width, height, *shapes):
    """A texture that tiles sideways: whatever leaves by one edge comes back by the other."""
    return Picture(width, height, [place(layer, x=dx) for layer in shapes for dx in (-width, 0, width)])


def red_carpet():
    w = CARPET_TILE

    def band(y, height, paint):
        return patch(-1, y, w + 2, height, paint)

    def edge(y):
        return line([(-2, y), (w + 2, y)])

    return repeating(
        w,
        320,
        band(0, 130, linear(NIGHT, "#a8489c")),
        twinkles(6, 22, 0, 0, w, 60),
        [beam(60, 130, 162, 150, 24, CREAM, 0.5), beam(190, 130, 200, 150, 24, CREAM, 0.5)],
        crowd(3, 76, "#53308a", w - 20),
        [[glow(x, y, 14, WHITE), sparkle(x, y, 6, WHITE)] for x, y in ((44, 62), (172, 70))],
        [
            [
                band(y, 44, linear(shade(VIOLET, 0.15), shade(VIOLET, 0.6))),
                band(y, 14, light(VIOLET, 0.25)),
                edge(y),
                edge(y + 14),
            ]
            for y in (104, 146)
        ],
        [[glow(x, y, 7, GOLD), dot(x, y, 1.5, CREAM)] for x in range(16, w, 32) for y in (130, 172)],
        [band(186, 70, linear("#6d55a4", "#a58ccf")), edge(186)],
        [stroke(f"M-2 214H{w + 2}", DUSK, 0.5), [line([(x, 186), (x - 16, 250)], DUSK, 0.5) for x in range(0, w, 64)]],
        [
            band(250, 70, linear("#b8254e", (0.4, "#e83a5c"), "#c22a52")),
            band(250, 5, GOLD),
            edge(250),
            edge(255),
            band(312, 2, GOLD),
        ],
        [place(star(0, 0, 20, light(RED, 0.2), stroke=None), x=x, y=285) for x in (64, 192)],
    )


def rope():
    swag = f"M28 70Q{28 + ROPE_TILE / 2} 122 {28 + ROPE_TILE} 70"
    return repeating(
        ROPE_TILE,
        128,
        [cord(swag, "#c22a52", 5.5), place(stroke(swag, light(RED, 0.25), 1.6), y=-1.2)],
        [
            shadow(28, 123, 20, 4.5),
            path("M15 123Q16 115 28 114Q40 115 41 123Q28 128 15 123Z", rounded(GOLD)),
            rect(25, 62, 6, 55, rounded(GOLD), 1),
            rect(21.5, 66, 13, 7, rounded(GOLD), 3),
            circle(28, 58, 6.5, lit(GOLD)),
            dot(26, 56, 1.7, WHITE),
        ],
    )


def schedule_card():
    """A clipboard, ruled under the title and under each entry that the game writes."""
    return Picture(
        138,
        200,
        rect(1, 6, 136, 193, lit(shade(WOOD, 0.15)), 7, width=1.5),
        rect(6, 11, 126, 184, linear(WHITE, CREAM), 2, width=0.9),
        patch(6.5, 11.5, 125, 22, light(GOLD, 0.5)),
        [line([(7, y), (131, y)], light(BLUE), 0.6) for y in range(54, 190, 17)],
        line([(44.5, 34), (44.5, 194)], light(PINK), 0.7),
        path("M48 14V8Q48 5 52 5H61Q69-3 77 5H86Q90 5 90 8V14Z", lit(STEEL)),
        dot(69, 6, 1.8, CASE),
    )


def bubble(width, height, body, tip, *content):
    """A speech bubble whose body spans the heights `body` and whose tail points to x = `tip`."""
    (top, bottom), right, middle = body, width - 1.5, width / 2
    outline = (
        f"M14 {top}H{right - 12}q12 0 12 12V{bottom - 12}q0 12-12 12H{middle + 7}L{tip} {height - 1.5}L{middle - 7} {bottom}"
        f"H14q-12.5 0-12.5-12V{top + 12}q0-12 12.5-12Z"
    )
    return Picture(width, height, path(outline, linear(WHITE, (0.5, WHITE), CREAM), width=1.5), content)


def compliment():
    return [place(heart(PINK), scale=1.7), stroke("M-11-7Q-10-11-6-11", WHITE, 2), sparkle(14, -13, 5, GOLD)]


def negotiation():
    note = [
        rect(-15, -9, 30, 18, lit(GREEN), 2),
        ellipse(0, 0, 5, 6, CREAM, width=0.8),
        [dot(x, 0, 1.3, CREAM) for x in (-10, 10)],
    ]
    return [
        place(note, x=-1, y=-5, rotate=-20),
        place(note, x=-2, y=1, rotate=-4),
        circle(10, 8, 8, lit(GOLD)),
        star(10, 8.3, 5, CREAM, width=0.7),
    ]


def joke():
    return [
        circle(0, 0, 16, lit(GOLD)),
        stroke("M-10-7L-4-4.5L-10-2M10-7L4-4.5L10-2", width=1.6),
        solid("M-10 2H10Q9 12.5 0 12.5Q-9 12.5-10 2Z", "#7a2444", patch(-10, 1, 20, 4, WHITE), dot(0, 14, 5.5, PINK)),
        [place(path("M13-3Q21-1 19 4Q14 7 13-3Z", light(BLUE), width=0.8), flip=side) for side in (False, True)],
    ]


def answer_button(colour, symbol):
    return Picture(
        68,
        68,
        dot(34, 36, 31.5, NIGHT, opacity=0.35),
        circle(34, 33, 31, lit(colour), width=1.6),
        circle(34, 33, 24.5, linear(WHITE, light(colour, 0.7))),
        stroke("M12 17Q17 10 24 7.5", WHITE, 2, opacity=0.7),
        place(symbol, x=34, y=33, scale=1.1),
    )


def question(colour, symbol, tip):
    return bubble(62, 60, (2, 48), tip, patch(6, 6, 50, 38, light(colour, 0.65), 9), place(symbol, x=31, y=25))


def countdown():
    """An alarm clock whose face is centred seven points above the picture's middle, where the seconds are written."""
    return Picture(
        52,
        62,
        cord("M17 38L12 46M35 38L40 46", STEEL, 2.4),
        [place(path("M-8 0Q-7-8 0-8Q7-8 8 0Z", lit(GOLD)), x=26 + 13 * s, y=11, rotate=42 * s) for s in (-1, 1)],
        circle(26, 24, 19.5, lit(PINK), width=1.5),
        circle(26, 24, 16, WHITE, width=0.9),
    )


def flash():
    return Picture(
        160,
        160,
        glow(80, 80, 80, WHITE, 1),
        star(80, 80, 52, CREAM, points=12, inner=0.4, stroke=None, opacity=0.8),
        sparkle(80, 80, 78, WHITE),
        place(sparkle(0, 0, 50, WHITE), x=80, y=80, rotate=45),
    )


def pictures():
    w, h = BAR
    topics = {"comp": (PINK, compliment(), 48), "neg": (TEAL, negotiation(), 31), "joke": (BLUE, joke(), 14)}
    return {
        "pap_background_small.png": red_carpet(),
        "pap_rope.png": rope(),
        "pap_schedule.png": schedule_card(),
        "pap_flash_star.png": flash(),
        "pap_bubble.png": bubble(100, 56, (11, 45), 46),
        "pap_timer.png": countdown(),
        "pap_bar_empty.png": Picture(
            w,
            h,
            rect(0.8, 0.8, w - 1.6, h - 1.6, CREAM, 10, width=1.5),
            rect(3, 4, w - 6, 14, linear(INK, DUSK), 7, width=0.8),
        ),
        "pap_bar_full.png": Picture(
            w - 6,
            14,
            patch(0, 0, w - 6, 14, linear(RED, (0.4, GOLD), (0.8, GREEN), TEAL, end=(1, 0)), 7),
            wash(f"M7 2H{w - 13}q3 2 0 4H7q-3-2 0-4Z", WHITE, opacity=0.4),
        ),
        "pap_bar_marker.png": Picture(
            16, 42, rect(6.7, 10, 2.6, 21, CREAM, 1.3, width=0.8), gem_star(8, 8, 7.4, width=0.9)
        ),
        **{f"pap_{name}_icon.png": answer_button(colour, symbol) for name, (colour, symbol, _) in topics.items()},
        **{f"pap_{name}_bubble.png": question(*topic) for name, topic in topics.items()},
    }
