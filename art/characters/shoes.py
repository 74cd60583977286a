"""Footwear, drawn on the near foot."""

from kit.palette import BLUE, CREAM, GOLD, INK, PINK, RED, TEAL, WHITE, grey, light, shade
from kit.svg import circle, place, star

from .drawing import CLOTH, LEATHER, SILVER, TRIM
from .drawing import capsule, cord, crescent, curve, dot, flat, oval, patch, solid, sparkle, stroke, without

TOE = curve("30,106! 34.6,107 39,106! 42.4,108.2 44.8,111.6 43.2,114.8 37.4,114.8 31.2,113 29.4,110.2")
HEEL = curve("30.2,106! 34.6,107 39.2,106! 39.9,110.4 38.4,113.8 33.6,113.8 28,111.2 24.8,107.8 26.4,104.8")
BOOT_TOP = 101.6
INSTEP = "M30 104H39L40.6 109Q38 111.6 34 110Q30.6 109 30 107Z"


def shoe(pose, colour, *, sole=WHITE, tread=2.0, top=None, front=(), back=(), both=()):
    """A shoe, or with `top` a boot that reaches that high."""
    foot = TOE if pose.front else HEEL
    outlines = [foot, f"M29.8 {top}Q34.6 {top + 1.6} 39.4 {top}L39.2 109H30.2Z"] if top else [foot]
    underside = crescent([foot, "M20 90H41V107.4H29L20 100Z"], 0, -tread, sole)
    return solid(outlines, colour, front if pose.front else back, both, underside, depth=1, contour=0.9)


def _laces(colour, rows=2):
    return stroke("".join(f"M{37.6 - 0.9 * i:g} {110.4 - 1.7 * i:g}l3 -1.2" for i in range(rows)), colour, 0.7)


def _toe_cap(colour):
    return patch(oval(43.6, 112.6, 3.6, 3.2), colour, 0.4)


def _heel_tab(colour):
    return stroke("M36.4 106.6v3.4", colour, 2)


def _low_cut(pose, shapes):
    opening = INSTEP if pose.front else "M29 103H40V107.4Q35 109.6 30 107Z"
    rim = "M40.6 109Q38 111.6 34 110Q30.6 109 30 107" if pose.front else "M39.6 107.5Q35 109.6 30 107"
    return [without(opening, shapes), stroke(rim)]


def trainers(pose):
    front = [flat("M29 107h3.6l2 6h-6Z", RED), _laces(RED)]
    return shoe(pose, WHITE, sole=SILVER, front=front, back=[_heel_tab(RED), stroke("M28 107l3 2.6", RED, 1.2)])


def plimsolls(pose):
    return shoe(pose, grey(0.84), front=[_toe_cap(WHITE), _laces(WHITE)], back=_heel_tab(WHITE))


def flip_flops(pose):
    if pose.front:
        sole = without(
            curve("31,104! 38,104! 38,107! 42,112 36,112.6 31,109"),
            solid(curve("29.6,110 36,109.4 44,111.4 42.6,114.6 34,113.8"), TEAL, depth=0.6, contour=0.7),
            margin=0.5,
        )
        return [sole, cord("M34 111.6Q37 108 40 110.8L39.6 108.6", GOLD, 0.9)]
    return [cord("M26 108.6Q31 112.6 35.6 113.2Q38.4 113 39 111.4", TEAL, 1.2), cord("M28.6 106.4L32 110.4", GOLD, 0.9)]


def high_tops(pose):
    badge = [dot(33, 106, 2, WHITE), star(33, 106, 1.6, grey(0.3), stroke=None)]
    return shoe(pose, grey(0.8), top=102.6, both=badge, front=[_toe_cap(WHITE), _laces(WHITE, 4)])


def ballet_flats(pose):
    bow = patch("M41 110.6l-2.6 -.6l1 2.6ZM41 110.6l2.4 -1.8v2.6Z", TRIM, 0.4)
    return [
        _low_cut(pose, shoe(pose, CLOTH, sole=TRIM, tread=0.9)),
        cord("M31.4 105.4q3.2 1.6 6.4 0", CLOTH, 0.6),
        pose.front and bow,
    ]


def work_boots(pose):
    cuff = stroke("M29 102.6q5.6 2 11 0", shade(LEATHER), 3)
    return shoe(
        pose,
        "#e0a24e",
        sole=shade(LEATHER),
        top=102.2,
        both=cuff,
        front=_laces(shade(LEATHER, 0.5), 3),
        back=_heel_tab(LEATHER),
    )


def brogues(pose):
    front = [_toe_cap(LEATHER), flat("M28 106h4.6l1 8h-6Z", LEATHER), _laces(INK), dot(42.4, 111, 0.6, CREAM)]
    return shoe(pose, CREAM, sole=INK, tread=1.1, front=front, back=patch(oval(37, 111, 4, 5), LEATHER, 0.4))


def heels(pose):
    if pose.front:
        pump = solid(
            curve("30,106.6! 34,110 39.6,109.4! 46,114.6! 38.6,114.8 33.4,111.6! 32,115! 30.8,114.8!"),
            CLOTH,
            depth=0.8,
            contour=0.8,
        )
    else:
        pump = solid(
            curve("39,106.6! 34,108 29,105.4! 24,105! 27.6,109.6 35.4,111.6! 36.4,115.6! 37.6,115.6! 39.4,110"),
            CLOTH,
            depth=0.8,
            contour=0.8,
        )
    return [pump, cord("M31.2 104.6q3.4 1.6 6.8 0", CLOTH, 0.7), sparkle(41.6 if pose.front else 36.6, 110.8, 1.6)]


def cowboy_boots(pose):
    tooling = [flat("M28 100H41V106Q35 110 28 106Z", TEAL), stroke("M32 103.6q2.6 4.6 5.2 0", CREAM, 0.6)]
    boot = shoe(pose, LEATHER, sole=shade(LEATHER, 0.6), tread=1.3, top=BOOT_TOP, both=tooling, front=_toe_cap(SILVER))
    return [boot, star(28.6 if pose.front else 40.4, 110.6, 2.2, GOLD, points=6, width=0.4)]


def bunny_slippers(pose):
    fur = "#ffd3e2"
    ears = [
        solid(capsule(a, b, 0.9, 1.4), WHITE, stroke("M{} {}L{} {}".format(*a, *b), PINK), depth=0, contour=0.6)
        for a, b in (((42.4, 108.6), (43.6, 104)), ((39, 109), (38.4, 104.4)))
    ]
    if pose.front:
        face = [dot(39.8, 111, 0.6, INK), dot(43, 110.6, 0.6, INK), dot(41.7, 112.2, 0.7, PINK)]
        return [shoe(pose, fur, sole=PINK, tread=1, front=face), ears]
    return [place(ears, x=-14.6, y=-2.4), shoe(pose, fur, sole=PINK, tread=1), circle(38.4, 110.6, 2, WHITE, width=0.6)]


def punk_boots(pose):
    straps = [[stroke(f"M29 {y}q5.6 2 11 0", INK, 1.2), dot(33, y + 0.9, 0.8, SILVER)] for y in (103.4, 106.2)]
    return shoe(
        pose,
        "#8c2446",
        sole=INK,
        tread=2.6,
        top=BOOT_TOP,
        both=straps,
        front=[_laces(GOLD, 4), dot(42.4, 110, 0.7, WHITE)],
    )


def roller_skates(pose):
    axles = ((32.4, 114.2), (40.6, 116.2)) if pose.front else ((28, 112.4), (35.6, 115.2))
    wheels = [[circle(x, y, 2.3, PINK, width=0.8), dot(x, y, 0.8, GOLD)] for x, y in axles]
    rainbow = [stroke(f"M29 {104.4 + 1.1 * i:g}q3 0 5 6", colour, 1) for i, colour in enumerate((RED, GOLD, BLUE))]
    return [shoe(pose, WHITE, sole=TEAL, tread=1.4, top=102.2, both=rainbow, front=_laces(PINK, 4)), wheels]


def platforms(pose):
    stack = [
        place(solid(TOE if pose.front else HEEL, tone, depth=0, contour=0.9 * (drop > 2)), y=drop)
        for drop, tone in ((3, grey(0.5)), (1.6, WHITE))
    ]
    return [
        stack,
        shoe(pose, grey(0.9), sole=grey(0.5), tread=0.8, top=BOOT_TOP, both=star(34, 107, 2.6, WHITE, width=0.4)),
    ]


def winged_boots(pose):
    wing = patch("M0 0Q-2 -6 -8.4 -6.6Q-8.4 -4 -6 -3.2Q-7.4 -1.4 -4.6 -.6Q-4.6 1.6 0 1.6Z", WHITE, 0.7)
    boot = shoe(
        pose, GOLD, top=BOOT_TOP, both=stroke("M29 102q5.6 2 11 0", light(GOLD, 0.7), 2), front=sparkle(41, 110, 2)
    )
    return [boot, place(wing, x=33 if pose.front else 35.4, y=108, flip=not pose.front)]
