"""The paper toss: a dressing room, three recycling bins and the rubbish that goes in them.

The game takes its physics from these sizes: the rims from a bin's width, the depth at which rubbish vanishes from its
height, and the radius of every missile from the first bottle's width.
"""

from dataclasses import dataclass

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import OUTLINE, Picture, circle, ellipse, linear, path, place, rect, star

from .props import CASE, NIGHT, STEEL, WOOD, bolt, cord, fairy_lights, flight_case, floorboards, gem_star, glow, guitar
from .props import lit, patch, record, rounded, shadow, solid, stroke, vignette, wash

MISSILE = 56
RIM_DEPTH = 12


def paper_ball():
    outline = "M-19-8L-12-17L-3-16L5-21L15-14L16-7L21 1L16 12L9 14L2 21L-8 17L-16 15L-16 7L-21 2Z"
    return solid(
        outline,
        WHITE,
        wash("M21 1L6 3L-2 11L-16 15L0 24L20 16ZM-12-17L-6-5L-19-8Z", light(STEEL, 0.2)),
        wash("M5-21L3-8L16-7ZM6 3L9 14L-2 11Z", STEEL),
        stroke("M-15-1L-5 1M-13 4L-5 6M-1-5L11-3M-6-12L1-13", GREEN, 1.4),
        stroke("M-12-17L-6-5L3-8L5-21M3-8L6 3L21 1M6 3L-2 11L-8 17M-6-5L-2 11M6 3L9 14", shade(STEEL, 0.6), 0.8),
    )


def soda_can():
    return [
        solid(
            "M-10-21H10L13-16V-2L11 2L13 6V18L10 22H-10L-13 18V-16Z",
            rounded(RED),
            patch(-14, 18, 28, 5, rounded(STEEL)),
            patch(-14, -22, 28, 6, rounded(STEEL)),
            place(bolt(GOLD), y=1, scale=1.05),
        ),
        ellipse(0, -21, 10, 2.8, STEEL),
        ellipse(1, -21, 3.5, 1.1, INK, stroke=None),
    ]


def food_tin():
    return [
        place(ellipse(0, -7, 13, 7, lit(STEEL)), ellipse(0, -7, 8, 4, None, width=0.6), x=3, y=-11, rotate=-16),
        solid(
            "M-16-11V17A16 5 0 0 0 16 17V-11Z",
            rounded(STEEL),
            path("M-17-5Q0 3 17-5V13Q0 22-17 13Z", rounded(RED), width=0.7),
            ellipse(0, 8, 9, 7, CREAM, stroke=None),
            circle(0, 9, 4.6, RED, width=0.7),
            star(0, 5, 3, GREEN, width=0.5),
        ),
        ellipse(0, -11, 16, 4.6, shade(STEEL, 0.65)),
    ]


def glass_bottle():
    return [
        solid(
            "M-3.5-24H3.5V-15Q4-9 10-4V23Q10 26 7 26H-7Q-10 26-10 23V-4Q-4-9-3.5-15Z",
            rounded(shade(BLUE, 0.1)),
            rect(-12, 3, 24, 16, CREAM, width=0.7),
            star(0, 11.5, 6, BLUE, width=0.7),
            stroke("M-6 0V-3L-2-9", WHITE, 1.5),
        ),
        rect(-5, -26.5, 10, 4.5, lit(GOLD), 1.5, width=1),
    ]


def water_bottle():
    return [
        solid(
            "M-4-21H4Q12-16 12-8L10.5-5L12-2V14L10.5 17L12 20Q12 26 7 26H-7Q-12 26-12 20L-10.5 17L-12 14V-2L-10.5-5L-12-8Q-12-16-4-21Z",
            rounded(light(BLUE, 0.6)),
            rect(-13, -1, 26, 14, rounded(BLUE), width=0.7),
            wash("M0 1Q7 10 0 11Q-7 10 0 1Z", WHITE),
            stroke("M-10-5H10M-10 17H10M-7-10Q-6-14-3-16", WHITE, 1),
        ),
        rect(-5, -26.5, 10, 6, rounded(BLUE), 1.5, width=1),
    ]


@dataclass(frozen=True)
class Bin:
    """A bin as it shows on screen; its pictures are larger by the scale that the game gives them."""

    colour: str
    x: float
    top: float
    scale: float
    width: float
    height: float
    takes: list

    def picture(self, *shapes):
        return Picture(
            self.width / self.scale,
            self.height / self.scale,
            place(shapes, x=self.width / 2 / self.scale, scale=1 / self.scale),
        )

    def back(self):
        r = self.width / 2 - OUTLINE
        return self.picture(
            ellipse(0, RIM_DEPTH, r, RIM_DEPTH - 2, light(self.colour)),
            ellipse(0, RIM_DEPTH, r - 4, RIM_DEPTH - 5, linear(shade(self.colour, 0.55), NIGHT)),
        )

    def front(self):
        r, foot, y, ry = self.width / 2 - OUTLINE, self.width / 2 - 9, RIM_DEPTH, RIM_DEPTH - 2
        base, middle, size = self.height - 8, self.height / 2 + 11, min(self.width, self.height) * 0.25
        body = f"M{2 - r} {y + 4}L{-foot} {base}A{foot} 7 0 0 0 {foot} {base}L{r - 2} {y + 4}A{r - 2} {ry} 0 0 1 {2 - r} {y + 4}Z"
        ribs = "".join(
            f"M{r * t:.1f} {y + 22 - 6 * abs(t):.1f}L{foot * t:.1f} {base - 3 * abs(t):.1f}"
            for t in (-0.75, -0.4, 0, 0.4, 0.75)
        )
        near_edge = f"M{-r} {y}A{r} {ry} 0 0 0 {r} {y}"
        return self.picture(
            solid(body, rounded(self.colour), stroke(ribs, shade(self.colour, 0.5), 2.2, opacity=0.5)),
            path(f"{near_edge}v5A{r} {ry} 0 0 1 {-r} {y + 5}Z", rounded(self.colour)),
            wash(f"{near_edge}h-4A{r - 4} {ry - 3} 0 0 1 {4 - r} {y}Z", light(self.colour)),
            stroke(f"{near_edge}m-4 0A{r - 4} {ry - 3} 0 0 1 {4 - r} {y}"),
            circle(0, middle, size, light(self.colour, 0.85)),
            place(self.takes, y=middle, rotate=14, scale=size / 31),
        )


BINS = {
    "blue": Bin(BLUE, 240, 70, 1.0, 88, 122, glass_bottle()),
    "green": Bin(GREEN, 140, 120, 0.6, 72, 72, paper_ball()),
    "red": Bin(RED, 325, 110, 0.9, 72, 81, soda_can()),
}


def dressing_room():
    wall = "#c9b0ee"
    bulbs = [(x, y) for x in (15, 81) for y in range(64, 125, 20)] + [(37, 62), (59, 62)]
    return Picture(
        480,
        320,
        patch(0, 0, 480, 170, linear(shade(wall, 0.3), wall)),
        [patch(x, 0, 12, 170, WHITE, opacity=0.13) for x in range(6, 480, 24)],
        rect(-2, 128, 484, 44, lit(shade(VIOLET, 0.1))),
        [rect(x, 137, 32, 22, None, 2, stroke=shade(VIOLET, 0.5), width=0.9) for x in range(4, 480, 40)],
        rect(-2, 125, 484, 5, CREAM),
        floorboards(172, 320),
        rect(-2, 166, 484, 7, lit(CREAM)),
        fairy_lights(110, 370, 2, 18, 12),
        rect(9, 55, 78, 80, lit(PINK), 7),
        solid("M22 69H74V130H22Z", lit(light(BLUE, 0.5)), stroke("M26 108L62 66M38 112L76 68", WHITE, 4, opacity=0.5)),
        [[glow(x, y, 11, GOLD), circle(x, y, 3.4, CREAM, width=0.7)] for x, y in bulbs],
        shadow(48, 190, 56, 7),
        [rect(x, 146, 6, 44, rounded(WOOD), 2) for x in (8, 82)],
        rect(6, 140, 84, 18, lit(CREAM), 2),
        [circle(x, 150, 2, GOLD, width=0.7) for x in (28, 68)],
        rect(2, 135, 92, 6, lit(WOOD), 2),
        [
            rect(x, 135 - h, 7, h, rounded(colour), 2, width=0.9)
            for x, h, colour in ((26, 14, TEAL), (36, 9, GOLD), (62, 11, RED))
        ],
        rect(120, 52, 44, 52, lit(WOOD), 2),
        rect(124, 56, 36, 44, CASE, width=0.8),
        record(142, 74, 14, PINK, GOLD),
        patch(133, 92, 18, 4, CREAM, 1),
        rect(392, 56, 72, 117, CREAM, 2),
        rect(398, 62, 60, 111, lit(TEAL)),
        rect(406, 122, 44, 42, None, 2, stroke=shade(TEAL, 0.5)),
        gem_star(428, 91, 17),
        circle(405, 116, 3, lit(GOLD)),
        [shadow(b.x, b.top + b.height - 5, b.width * 0.6, 10, 0.6) for b in BINS.values()],
        place(flight_case(74, 44, PINK), x=440, y=262),
        shadow(34, 276, 30, 6),
        cord("M34 236L18 276M34 236L50 276", CASE, 2.2),
        place(guitar(TEAL), x=34, y=240, rotate=-6, scale=0.9),
        ellipse(240, 282, 112, 33, lit(VIOLET)),
        ellipse(240, 282, 102, 27, None, stroke=CREAM, stroke_dasharray="5 5", width=1.4),
        vignette(0.35),
    )


def missile(shapes):
    return Picture(MISSILE, MISSILE, place(shapes, x=MISSILE / 2, y=MISSILE / 2))


def pictures():
    return {
        "paper_background.png": dressing_room(),
        **{f"paper_bin_{name}_0.png": b.front() for name, b in BINS.items()},
        **{f"paper_bin_{name}_1.png": b.back() for name, b in BINS.items()},
        "paper_paper_0.png": missile(paper_ball()),
        "paper_can_0.png": missile(soda_can()),
        "paper_can_1.png": missile(food_tin()),
        "paper_bottle_0.png": missile(glass_bottle()),
        "paper_bottle_1.png": missile(water_bottle()),
    }
