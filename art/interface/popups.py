"""The boxes that pop up over the game, and the bonus reel. Most are screen-sized, with a clear surround."""

import random

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey, light, mix, shade
from kit.svg import Picture, circle, clip, ellipse, group, linear, path, place, rect, star

from . import signs
from .icons import icon
from .panels import MIST, staff, wallpaper
from .surfaces import LILAC, bulb, flat, lit, rays, shadow, well
from .treasure import SILVER, cash, coin, fame_star

REEL_WINDOW = (148, 127, 184, 66)


def box(x, y, w, h, band, colour=VIOLET, ground=LILAC):
    """A framed box with a sunlit band of the given height for its title."""
    inside = (x + 5, y + 5, w - 10, h - 10)
    title_band = rect(x, y, w, band, linear(CREAM, light(GOLD, 0.2)), stroke=shade(GOLD), width=0.8)
    return group(
        shadow(x, y + 3, w, h, 16, 2, 0.5),
        rect(x, y, w, h, lit(colour), 16, width=1.5),
        rect(x + 1.8, y + 1.8, w - 3.6, h - 3.6, None, 14.4, stroke=WHITE, width=0.7, opacity=0.5),
        clip(
            rect(*inside, WHITE, 11),
            flat(rect, *inside, linear(mix(ground, WHITE, 0.5), ground)),
            wallpaper(x + 14, y + band + 12, w, h - band, VIOLET, 0.06),
            band and [title_band, clip(title_band, rays(x + w / 2, y + band + 20, w, 28, WHITE, opacity=0.35))],
        ),
        rect(*inside, None, 11, width=0.9),
    )


def veil():
    return flat(rect, 0, 0, 480, 320, INK, opacity=0.45)


def confetti(seed):
    chance = random.Random(seed)
    pieces = []
    for i in range(90):
        colour = (PINK, GOLD, TEAL, BLUE, GREEN, CREAM, RED)[i % 7]
        shapes = (
            flat(rect, -3.5, -1.8, 7, 3.6, colour, 0.8),
            flat(star, 0, 0, 4.5, colour),
            path("M-7 0Q-3.5-5 0 0T7 0", stroke=colour, width=1.7),
            flat(circle, 0, 0, 2, colour),
        )
        pieces.append(
            place(shapes[i % 4], x=chance.uniform(6, 474), y=chance.uniform(6, 300), rotate=chance.uniform(0, 360))
        )
    return pieces


def celebration(colour, seed, *furniture):
    bulbs = [bulb(x, y, 1.9) for x in (68.5, 411.5) for y in range(92, 272, 17)]
    return Picture(
        480,
        320,
        veil(),
        rays(240, 110, 420, 18, light(GOLD), opacity=0.16),
        confetti(seed),
        box(66, 72, 348, 210, 0, colour, light(GOLD, 0.75)),
        bulbs,
        furniture,
    )


def reward_box():
    stars = [place(fame_star(r), x=x, y=y, rotate=turn) for x, y, r, turn in ((99, 91, 10, -18), (381, 91, 10, 18))]
    return Picture(480, 320, box(94, 88, 292, 144, 46), stars)


def cabinet():
    bulbs = [bulb(x, y) for x in (134, 346) for y in range(128, 226, 16)]
    return [box(120, 76, 240, 164, 41, PINK, light(PINK, 0.5)), bulbs]


def lever():
    return [
        signs.stroke("M368 166L378 116", 3.5, SILVER),
        rect(356, 150, 17, 34, lit(GOLD), 5),
        circle(379, 110, 9, lit(RED)),
        flat(ellipse, 376, 106.5, 3, 2.2, WHITE, opacity=0.7),
    ]


def reel_overlay():
    """The cabinet's face again, to hide the symbols above and below the window, and the drum's shading."""
    x, y, w, h = REEL_WINDOW
    around = path(f"M{x} 96h{w}V{y}H{x}ZM{x} {y + h}h{w}V236H{x}Z", WHITE)
    curve = linear((0, INK, 0.55), (0.28, INK, 0), (0.72, INK, 0), (1, INK, 0.55))
    return Picture(480, 320, clip(around, cabinet()), flat(rect, x, y, w, h, curve))


def reel_frame():
    pointer = path("M-99-7L-86 0L-99 7Z", lit(RED))
    bezel = [rect(-93, -34, 186, 68, None, 6, stroke=colour, width=width) for colour, width in ((INK, 6.4), (GOLD, 4))]
    return icon(
        204,
        78,
        bezel,
        rect(-93.8, -34.8, 187.6, 69.6, None, 6.6, stroke=CREAM, width=0.8),
        pointer,
        place(pointer, flip=True),
    )


def reel_symbols():
    blank = [
        circle(0, 0, 12.5, lit(grey(0.78))),
        [flat(ellipse, x, -3, 1.4, 2, INK) for x in (-4.5, 4.5)],
        path("M-5 6Q0 1.5 5 6", width=1.4),
    ]
    coins = [place(coin(10), x=-6, y=2), place(coin(11), x=5, y=-1)]
    jackpot = [place(cash(), x=-3, y=-3, scale=0.85), place(fame_star(9), x=11, y=4), place(coin(8), x=-8, y=5)]
    symbols = {"none": blank, "cash": cash(), "coin": coins, "multi": jackpot}
    return {f"spin_{name}": icon(48, 48, symbol) for name, symbol in symbols.items()}


def level_background():
    """The unlocks stand in a row from x 95, one every 50 points, each at its own size: a hat drawn for the
    star's head reaches 80 points to the right of its slot, so the box keeps its right end clear for them."""
    return celebration(VIOLET, 1, well(80, 154, 320, 82, 9, WHITE))


def create_background():
    """The box of the star list and of the new star. Below the title its frame comes down the right side as a
    pillar of bulbs, so that the room beside it is centred 10 points left of the box, where the list stands;
    the button under the list has the whole width again."""
    under_title = (6, 41, 228, 172)
    pillar = rect(214, 20, 40, 152, lit(VIOLET), 9, width=0.9)
    bulbs = [bulb(224, y, 2.4) for y in range(56, 166, 15)]
    return Picture(240, 225, box(1, 1, 238, 223, 40, ground=MIST), clip(rect(*under_title, WHITE), pillar), bulbs)


def pictures():
    return {
        "royalty_box": reward_box(),
        "level_background": level_background(),
        "star_pop_background": celebration(TEAL, 2, well(140, 194, 210, 32, 16, WHITE)),
        "create_background": create_background(),
        "date_background": Picture(
            264,
            282,
            box(3, 10, 258, 266, 54, BLUE, MIST),
            staff(16, 39, 180, shade(GOLD)),
            well(14, 66, 236, 134, 8, WHITE),
        ),
        "dialog_box": Picture(
            96, 96, rect(1, 1, 94, 94, VIOLET, 17, width=1.5), rect(5, 5, 86, 86, CREAM, 13, width=0.9)
        ),
        "field_box": Picture(30, 30, rect(1, 1, 28, 28, WHITE, 8, stroke=VIOLET, width=1.4)),
        "spin_background": Picture(480, 320, veil(), lever(), cabinet()),
        "spin_box": Picture(184, 66, flat(rect, 0, 0, 184, 66, WHITE), flat(rect, 0, 17, 184, 32, light(GOLD, 0.75))),
        "spin_overlay": reel_overlay(),
        "spin_frame": reel_frame(),
        **reel_symbols(),
    }
