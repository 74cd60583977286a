"""Coins, banknotes, fame stars and records, each drawn about its own origin."""

import math

from kit.palette import CREAM, GOLD, GREEN, INK, PINK, WHITE, light, mix, shade
from kit.svg import circle, ellipse, group, line, linear, path, place, polygon, rect, star

from .surfaces import NIGHT, flat, lit, twinkle

AMBER = "#e8901f"
SILVER = "#c9d2ea"
BRONZE = "#dd9160"
DIAMOND = "#8fe8f2"
WOOD = "#c9793f"


def coin(radius=12):
    return place(
        circle(0, 0, 12, linear(light(GOLD, 0.55), GOLD, AMBER), width=min(1.2 * 12 / radius, 1.8)),
        circle(0, 0, 8.8, linear(AMBER, GOLD), stroke=mix(AMBER, INK, 0.25), width=0.7),
        star(0, 0.4, 7, CREAM, inner=0.52, stroke=mix(AMBER, INK, 0.5), width=0.8),
        path("M-9.6-4A10.4 10.4 0 0 1-3-10", stroke=WHITE, width=1.2, opacity=0.9),
        scale=radius / 12,
    )


def banknote():
    return group(
        rect(-14, -8.5, 28, 17, lit(GREEN), 2),
        path(
            "M-8.5-6H8.5Q8.5-3 11.5-3V3Q8.5 3 8.5 6H-8.5Q-8.5 3-11.5 3V-3Q-8.5-3-8.5-6Z",
            light(GREEN, 0.4),
            stroke=shade(GREEN, 0.35),
            width=0.7,
        ),
        circle(0, 0, 5.4, CREAM, width=0.8),
        flat(star, 0, 0.2, 4.2, shade(GREEN, 0.2)),
        [flat(circle, x, 0, 1.1, shade(GREEN, 0.35)) for x in (-8.4, 8.4)],
    )


def cash():
    under = rect(-14, -8.5, 28, 17, shade(GREEN, 0.25), 2)
    return group(place(under, y=1.5, rotate=5), place(banknote(), y=-1, rotate=-8))


def fame_star(radius=14, colour=GOLD, inner=0.55):
    """A star cut in facets."""

    def corner(i):
        reach = radius * (inner if i % 2 else 1)
        return reach * math.sin(math.pi * i / 5), -reach * math.cos(math.pi * i / 5)

    dark = AMBER if colour == GOLD else shade(colour)
    facets = [flat(polygon, [(0, 0), corner(i), corner(i + 1)], dark, opacity=0.45) for i in range(0, 10, 2)]
    return group(
        flat(star, 0, 0, radius, linear(light(colour, 0.6), colour), inner=inner),
        facets,
        star(0, 0, radius, None, inner=inner),
        twinkle(-radius * 0.24, -radius * 0.28, radius * 0.24),
    )


def record(radius=18, colour=NIGHT, label=PINK):
    sheen = flat(
        path,
        "M0 0L-14.5-9A17 17 0 0 1-6-16ZM0 0L14.5 9A17 17 0 0 1 6 16Z",
        WHITE,
        opacity=0.25 if colour == NIGHT else 0.65,
    )
    groove = light(colour, 0.25) if colour == NIGHT else shade(colour, 0.3)
    width = min(1.2 * 18 / radius, 1.8)
    return place(
        circle(0, 0, 18, colour, width=width),
        sheen,
        [circle(0, 0, r, None, stroke=groove, width=0.6) for r in (9.5, 12.3, 15)],
        circle(0, 0, 6.6, lit(label), width=width * 0.7),
        circle(0, 0, 1.5, CREAM, width=0.6),
        scale=radius / 18,
    )


def coin_stack(x, y, count):
    """Coins lying on one another, the lowest at x, y."""
    lying = group(
        path("M-11 0V3.6A11 4.2 0 0 0 11 3.6V0Z", linear(GOLD, AMBER, end=(1, 0)), width=0.9),
        [line([(dx, 4.4 - abs(dx) / 5), (dx, 7 - abs(dx) / 5)], mix(AMBER, INK, 0.3), 0.5) for dx in (-7, -3, 1, 5, 8)],
        ellipse(0, 0, 11, 4.2, light(GOLD, 0.45), width=0.9),
        ellipse(0, 0, 7, 2.4, GOLD, stroke=AMBER, width=0.7),
    )
    return [place(lying, x=x + (0, 0.9, -0.6)[i % 3], y=y - 3.8 * i) for i in range(count)]


def wad(x, y):
    """A banded bundle of banknotes, lying flat."""
    return place(
        path("M-17 0V6H11L18-3V-9Z", shade(GREEN, 0.2), width=0.9),
        path("M-16 2H11L17.5-6.5M-16 4H11L17.5-4.5", stroke=light(GREEN, 0.6), width=0.6),
        path("M-17 0L-10-9H18L11 0Z", light(GREEN, 0.2), width=0.9),
        path("M-12.5-1.8L-8.5-7.2H13.7L9.7-1.8Z", stroke=light(GREEN, 0.7), width=0.7),
        path("M-7 6V0L0-9H7L0 0V6Z", CREAM, width=0.9),
        flat(star, 0, -4.4, 2.5, PINK),
        x=x,
        y=y,
    )
