"""The frame, backdrops and signs of the wordless pictures that explain the game."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, WHITE, light
from kit.svg import Picture, circle, clip, linear, path, place, rect, star

from .props import floorboards, lit, patch, rays, stroke, twinkles

WIDTH, HEIGHT = 300, 126
SKIN = "#fbd0a8"


def plate(*shapes):
    frame = (1, 1, WIDTH - 2, HEIGHT - 2)
    return Picture(WIDTH, HEIGHT, clip(patch(*frame, WHITE, 10), shapes), rect(*frame, None, 10, width=1.5))


def room(colour):
    return [
        patch(0, 0, WIDTH, 100, linear(colour, light(colour))),
        [patch(x, 0, 8, 100, WHITE, opacity=0.18) for x in range(4, WIDTH, 16)],
        place(floorboards(156, 210), scale=WIDTH / 480),
        rect(-2, 93, WIDTH + 4, 5, CREAM, width=0.9),
    ]


def burst(colour):
    return [
        patch(0, 0, WIDTH, HEIGHT, lit(colour)),
        rays(150, 70, 16, CREAM, opacity=0.16),
        twinkles(1, 20, 0, 0, WIDTH, HEIGHT),
    ]


def finger(x, y, angle=-25):
    """A hand that taps the point."""
    hand = "M-3.5 3A3.5 3.5 0 0 1 3.5 3V12Q7 9 9.5 13.5Q13 11 15 16Q20 14 20 20Q20 29 16 33H0L-11 21Q-10 14-3.5 21Z"
    return place(
        [circle(0, 2, r, None, stroke=WHITE, width=1.4, opacity=o) for r, o in ((7, 0.95), (11, 0.55))],
        path(hand, lit(SKIN)),
        stroke("M3.5 12V18M9.5 14V19M15 16V20", width=0.8),
        rect(-2, 32, 20, 7, lit(BLUE), 2),
        x=x,
        y=y,
        rotate=angle,
    )


def arrow(x, y, angle=0, scale=1):
    return place(path("M-10-4H0V-10L11 0L0 10V4H-10Z", lit(GOLD)), x=x, y=y, rotate=angle, scale=scale)


def coin(x, y, radius=9):
    return [circle(x, y, radius, lit(GOLD)), star(x, y + 0.3, radius * 0.62, CREAM, width=0.7)]


def tick(x, y, scale=1):
    return place(circle(0, 0, 10, lit(GREEN)), stroke("M-5 0L-1.5 4L5-4", WHITE, 2.8), x=x, y=y, scale=scale)
