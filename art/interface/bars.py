"""The status bar, the minigames' counters, the progress bars and the speech bubbles.

The slanted bars follow the slant of the labels that the game writes on them.
"""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, light, shade
from kit.svg import Picture, clip, group, line, linear, path, place, radial, rect, star

from . import signs, things
from .surfaces import LILAC, SAND, card, flat, glow, lit, round_key, shadow, twinkle, well
from .treasure import AMBER, banknote, coin, fame_star, record


def pill(x, y, start, end, height, slant):
    """A cream strip whose middle line passes through x, y and runs from `start` to `end` of that point."""
    box = (start, -height / 2, end - start, height)
    return place(card(*box, height / 2, CREAM, SAND, lip=2), x=x, y=y, rotate=slant)


def fame_track():
    return Picture(
        154,
        52,
        place(card(-14, -18, 128, 22, 11, CREAM, SAND, lip=2), well(-8, -14.5, 118.5, 15, 7.5), x=34, y=33, rotate=-5),
    )


def fame_fill():
    fill = path("M0 0H103A7 7 0 0 1 103 14H0Z", linear(light(GOLD, 0.5), GOLD, GOLD), stroke=None)
    return Picture(110, 14, fill, line([(0, 2.6), (103, 2.6)], WHITE, 1.4, opacity=0.6))


def level_star():
    face = [star(0, 0, 20, lit(GOLD), inner=0.6), flat(star, 0, 0, 15.5, radial(CREAM, light(GOLD)), inner=0.62)]
    return Picture(42, 44, place(face, x=20.8, y=25.6, rotate=-12, scale=0.95))


def cash_bar():
    notes = [place(rect(-14, -8.5, 28, 17, shade(GREEN, 0.25), 2), y=1.5, rotate=9), place(banknote(), rotate=-4)]
    return Picture(96, 44, pill(49, 24, -25, 44, 22, 5), place(notes, x=25, y=21.5, scale=1.3))


def song_bar(x, slant, colour, thing):
    badge = group(round_key(0, 0, 19, colour), place(thing, y=-1))
    return Picture(165, 54, pill(x, 28, -22, 112, 24, slant), place(badge, x=24, y=28 - slant * 0.4))


def progress_fill(colour):
    box = rect(2, 0.5, 352, 29, WHITE, 4)
    stripes = [flat(path, f"M{x} 30l14-30h10l-14 30Z", WHITE, opacity=0.2) for x in range(-10, 355, 22)]
    gloss = flat(rect, 0, 3, 355, 7, WHITE, opacity=0.3)
    return Picture(355, 30, clip(box, flat(rect, 0, 0, 355, 30, lit(colour)), stripes, gloss))


def progress_track():
    ticks = [line([(1 + 35.5 * i, 28), (1 + 35.5 * i, 32)], shade(LILAC), 0.8) for i in range(1, 10)]
    return Picture(358, 36, rect(0.7, 0.7, 356.6, 34.6, VIOLET, 6.5), well(3, 3.5, 352, 29, 4, WHITE, INK), ticks)


def practice_bubble(height, colour, emblem):
    """A bubble over an instrument: an emblem, room for one word, and a tail."""
    outline = "M10 10H40Q49 10 49 19V35Q49 44 40 44H31L25 53L19 44H10Q1 44 1 35V19Q1 10 10 10Z"
    return Picture(
        50,
        height,
        path(outline, linear(WHITE, light(colour, 0.62)), width=1.4),
        place(emblem, x=25, y=15),
    )


def tip_bar():
    return Picture(
        480,
        61,
        shadow(4, 8, 472, 60, 14, 1.5),
        rect(2, 9, 476, 70, lit(VIOLET), 15, width=1.4),
        rect(6, 13, 468, 70, linear(WHITE, CREAM, CREAM), 11, width=0.9),
        glow(36, 24, 26, GOLD),
        place(things.light_bulb(), x=36, y=30, scale=1.35, rotate=-10),
        twinkle(60, 22, 4, AMBER),
        twinkle(15, 42, 3, AMBER),
    )


def tutorial_bubble():
    d = "M30 2H394Q408 2 408 16V58Q408 72 394 72H30Q16 72 16 58V46Q8 45 1 38Q10 37 16 30V16Q16 2 30 2Z"
    return Picture(410, 74, path(d, WHITE, width=2))


def pictures():
    reward = group(glow(0, 0, 15, GOLD), place(fame_star(10), x=7, y=-1, rotate=14), place(coin(10.5), x=-5))
    alarm = group(round_key(0, 0, 12.5, RED), place(signs.exclamation(), y=-1, scale=0.72))
    return {
        "hud_bar_star_empty": fame_track(),
        "hud_bar_star_full_2": fame_fill(),
        "hud_bar_star": level_star(),
        "hud_bar_cash": cash_bar(),
        "hud_bar_coin": Picture(128, 44, pill(36, 22, -18, 88, 22, -6), place(coin(15.5), x=18, y=24, rotate=-6)),
        "hud_genre_bar": song_bar(47, -6, TEAL, record(13.5, label=GOLD)),
        "hud_theme_bar": song_bar(48, 5, PINK, place(things.light_bulb(), scale=0.72)),
        "hud_clock": Picture(114, 48, pill(70, 20.5, -45, 38, 28, -5), place(things.stopwatch(), x=23, y=23)),
        "hud_score": Picture(108, 40, pill(52, 16.5, -34, 48, 28, 7), place(fame_star(16), x=16.5, y=18, rotate=7)),
        "studio_progress_empty": progress_track(),
        "studio_progress_full": progress_fill(GOLD),
        "studio_progress_green": progress_fill(GREEN),
        "studio_red_bar": Picture(5, 36, rect(0.6, 0.6, 3.8, 34.8, lit(RED), 1.9, width=1)),
        "interaction_practice_background": Picture(
            180, 16, card(0.7, 0.9, 178.6, 14.5, 7.2, WHITE, light(BLUE, 0.6), 1)
        ),
        "interaction_collect": practice_bubble(62, GREEN, reward),
        "interaction_late": practice_bubble(67, RED, alarm),
        "tip_bar": tip_bar(),
        "objective_bubble": tutorial_bubble(),
    }
