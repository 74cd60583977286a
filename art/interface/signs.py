"""Plain signs, each drawn about its own origin and some 24 points across."""

from kit.palette import CREAM, INK
from kit.svg import circle, group, path, place, rect

from .surfaces import flat

DIGITS = {
    1: "M-3-3.5L1-6.5V6.5",
    2: "M-4-3.5C-3-8 4-7.5 4-3C4 0-1 2-4 6.5H4.5",
    3: "M-3.5-5C0-8 5.5-5.5 3-1.8Q2-.5-.5-.3C6-.5 5.5 9.5-4 5.2",
    4: "M2.5 6.5V-6.5L-5 3H5",
}


def stroke(d, width=4, colour=CREAM, outline=1.2):
    """A thick line with the ink outline around it."""
    return group(path(d, width=width + 2 * outline), path(d, stroke=colour, width=width))


def cross():
    return stroke("M-6.5-6.5L6.5 6.5M6.5-6.5L-6.5 6.5", 4.6)


def tick():
    return stroke("M-8 .5L-2.5 6L8-6", 4.6)


def double_tick():
    return group(stroke("M-1 4L1.5 6.5L11-5", 3.2), stroke("M-11 1L-6 6.5L3.5-5", 3.2))


def plus():
    return stroke("M-7.5 0H7.5M0-7.5V7.5", 4.6)


def question():
    return group(stroke("M-5-5C-4.5-11 5.5-10.5 5.2-5C5-1.5 0-1.5 0 2.5", 3.8), circle(0, 8.6, 2.8, CREAM))


def exclamation():
    return group(stroke("M0-8V2", 4), circle(0, 8.4, 2.8, CREAM))


def barred_circle(colour=CREAM):
    return stroke("M-9 0A9 9 0 1 0 9 0A9 9 0 1 0-9 0M-6.2-6.2L6.2 6.2", 3.2, colour)


def arrow(turn=0, colour=CREAM):
    """Points left until it is turned."""
    return place(path("M-11 0L0-10V-4.2H10V4.2H0V10Z", colour), rotate=turn)


def four_ways():
    d = "M0-13L5.5-7H2.2V-2.2H7V-5.5L13 0L7 5.5V2.2H2.2V7H5.5L0 13L-5.5 7H-2.2V2.2H-7V5.5"
    return path(d + "L-13 0L-7-5.5V-2.2H-2.2V-7H-5.5Z", CREAM)


def turn():
    """A clockwise arrow."""
    d = "M7.8-7.3A10.5 10.5 0 1 0 9.3 5.2L4.9 2.7A5.5 5.5 0 1 1 4.2-3.7L1-.5H11.5V-11Z"
    return path(d, CREAM)


def fast_forward():
    return group(path("M1-8L12 0L1 8Z", CREAM), path("M-9-8L2 0L-9 8Z", CREAM))


def gear():
    def wheel(colour, grow):
        tooth = flat(rect, -2.4 - grow, -11 - grow, 4.8 + 2 * grow, 7, colour, 1.2 + grow)
        return [flat(circle, 0, 0, 7.8 + grow, colour), [place(tooth, rotate=45 * i) for i in range(8)]]

    return group(wheel(INK, 1.2), wheel(CREAM, 0), flat(circle, 0, 0, 3.6, INK))


def digit(number):
    return stroke(DIGITS[number], 3)
