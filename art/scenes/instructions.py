"""The pictures on the backstage games' instruction panels, and the card they lie on."""

from kit.palette import CREAM, GOLD, PINK, VIOLET, WHITE, light
from kit.svg import Picture, circle, clip, ellipse, linear, path, place, rect

from . import amp, idols, paparazzi, paper_toss
from .diagram import HEIGHT, SKIN, WIDTH, arrow, finger, plate, room
from .props import CASE, NIGHT, STEEL, around, cord, glow, inset, lit, microphone, patch, shadow, stroke


def instruction_card():
    return Picture(348, 226, rect(1.5, 15, 345, 210, linear(WHITE, CREAM), 12, width=1.4))


def amp_instructions():
    def piece(run, frame, column, row, turns):
        return inset(amp.cell(run, frame), 66 + 48 * column, 87 - 48 * row, rotate=90 * turns)

    pieces = (
        ("0", 6, 0, 0, 0),
        ("c", 6, 1, 0, 1),
        ("c", 6, 1, 1, 3),
        ("0", 0, 3, 1, 0),
        ("c", 0, 0, 1, 2),
        ("c", 0, 2, 0, 3),
        ("c", 0, 3, 0, 0),
        ("0", 0, 2, 1, 0.62),
    )
    return plate(
        patch(0, 0, WIDTH, HEIGHT, lit(CASE)),
        rect(39, 12, 198, 102, NIGHT, 5, stroke=STEEL, width=3),
        glow(30, 87, 26, GOLD),
        cord("M-4 60Q10 60 10 74T30 87", GOLD, 3.4),
        rect(24, 80, 18, 14, lit(GOLD), 3),
        cord("M234 39H256", STEEL, 8, stroke_linecap="butt"),
        circle(266, 39, 13, lit(STEEL)),
        inset(amp.lamp_lit(), 266, 39),
        [piece(*spec) for spec in pieces],
        cord("M142 16A30 30 0 0 1 182 14", PINK, 3.4),
        path("M190 23L177 20L186 9Z", PINK),
        finger(166, 44),
        [
            circle(x, y, 1.8, NIGHT, stroke=None)
            for r, n in ((6, 6), (12, 12), (18, 18))
            for x, y in around(268, 92, r, n)
        ],
    )


def toss_instructions():
    sorting = (
        ("green", 116, [paper_toss.paper_ball()]),
        ("blue", 186, [paper_toss.glass_bottle(), paper_toss.water_bottle()]),
        ("red", 256, [paper_toss.soda_can(), paper_toss.food_tin()]),
    )

    def lesson(name, x, rubbish):
        target = paper_toss.BINS[name]
        scale = 54 * target.scale / target.width
        y = 120 - 27 * target.height / target.width
        spread = [(i - (len(rubbish) - 1) / 2) for i in range(len(rubbish))]
        return [
            shadow(x, 117, 32, 6),
            [inset(half, x, y, scale) for half in (target.back(), target.front())],
            [place(item, x=x + 26 * s, y=2 * y - 143, scale=0.62, rotate=28 * s) for item, s in zip(rubbish, spread)],
        ]

    return plate(
        room(light(VIOLET, 0.55)),
        [lesson(*row) for row in sorting],
        stroke("M34 88Q56-14 98 28", WHITE, 2.4, stroke_dasharray="1 6"),
        place(paper_toss.paper_ball(), x=30, y=102, scale=0.75),
        arrow(37, 72, -75),
        finger(46, 50, -55),
    )


def interview_instructions():
    controls = paparazzi.pictures()
    return plate(
        [place(paparazzi.red_carpet().body, x=x, y=-14, scale=0.45) for x in (0, 115, 230)],
        inset(idols.singer(), 48, 66, 0.58),
        cord("M112 134L104 104", SKIN, 8),
        place(microphone(PINK), x=98, y=80, rotate=-16),
        circle(104, 101, 6, SKIN),
        inset(controls["pap_comp_bubble.png"], 120, 34, 0.85, flip=True),
        inset(controls["pap_bar_empty.png"], 222, 36, 0.68),
        clip(patch(150, 20, 112, 30, WHITE), inset(controls["pap_bar_full.png"], 222, 36, 0.68)),
        [
            inset(controls[f"pap_{name}_icon.png"], 166 + 52 * i, 86, 0.7)
            for i, name in enumerate(("comp", "neg", "joke"))
        ],
        ellipse(166, 85.5, 25, 25, None, stroke=CREAM, width=2.4),
        finger(174, 94, -40),
    )


def pictures():
    return {
        "inst_box.png": instruction_card(),
        "inst_amp.png": amp_instructions(),
        "inst_paper.png": toss_instructions(),
        "inst_pap.png": interview_instructions(),
    }
