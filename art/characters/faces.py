"""Eyes, mouths and beards. Eyes are drawn about their own centre with the outer corner on the right."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey, light, shade
from kit.svg import circle, clip, ellipse, group, linear, path, place, radial, star

from .drawing import crease, curve, dot, flat, heart, oval, solid, sparkle, stroke

HAZEL, COCOA = "#a8662c", "#6b3c28"
THROAT, TONGUE = "#7a1f3f", "#ff7f9f"
NEAR_EYE, FAR_EYE, MOUTH = (36, 52.4), (54.4, 52), (45.8, 61)
ROUND = oval(0, 0, 4.4, 5)
ALMOND = "M-4.6 1.4Q-3 -4 1 -3.8Q4 -3.4 5.2 -.6Q4 3.8 0 3.8Q-3 3.8 -4.6 1.4Z"
ARCHED, FLAT, CROSS = "M-3 -7.6Q.4 -9.6 3.8 -7.4", "M-3.2 -7.4L3.6 -7.6", "M-4 -5.4L3.8 -8"
WORRIED = "M-3.4 -8.8Q0 -8.6 4 -6.4"
# Eyes are never tinted, so this warm light keeps the features readable on the darkest skins.
FACE_LIGHT = ellipse(44.6, 54, 18, 13.4, radial((0.5, "#ffb98a", 0.2), (1, "#ffb98a", 0)), stroke=None)


def pair(near, far=None, brows=ARCHED, far_brow=None, weight=1.1, blush=0.3):
    """A face's two eyes from functions of the side, -1 for the near eye and 1 for the far one."""
    cheeks = [
        ellipse(x, y, rx, 2, PINK, stroke=None, opacity=blush) for x, y, rx in ((31.4, 59.4, 3.6), (57, 58.8, 2.5))
    ]
    sides = ((near, brows, NEAR_EYE, -1, 1), (far or near, far_brow or brows, FAR_EYE, 1, 0.88))
    return [FACE_LIGHT, cheeks] + [
        group(eye(side), stroke(brow, width=weight), transform=f"translate({x} {y}) scale({side * squeeze} 1)")
        for eye, brow, (x, y), side, squeeze in sides
    ]


def open_eye(iris, outline=ROUND, size=3.3, lid=None, under=(), over=()):
    """`lid` is the height down to which the eyelid is drawn."""

    def draw(side):
        x = 0.6 * side
        ball = [
            ellipse(x, 0.3, size, size * 1.16, linear(shade(iris, 0.6), iris, light(iris, 0.3)), width=0.4),
            ellipse(x, 0.1, size * 0.55, size * 0.66, INK, stroke=None),
            dot(x - 1.2 * side, -1.5, size * 0.38, WHITE),
            dot(x + 1.3 * side, 2, size * 0.17, WHITE),
        ]
        eye = [path(outline, WHITE, width=0.6), clip(flat(outline, INK), ball)]
        top = clip(flat("M-8 -8H8V-1H-8Z", INK), stroke(outline, width=1.4))
        if lid is None:
            return [under, eye, top, over]
        return [under, clip(flat(f"M-8 {lid}H8V8H-8Z", INK), eye), stroke(f"M-4.4 {lid}H4.6", width=1.4), over]

    return draw


def shut(side):
    return stroke("M-3.8 1.4Q0 -4.4 4 1.4", width=1.6)


def squeezed(side):
    return stroke("M3.6 -3L-3.2 .4L3.6 2.8", width=1.6)


LASHES = stroke("M3.6 -3l2.4 -1.4M2.2 -4.4l1.6 -1.9M4.3 -1.3l2.2 -.4", width=0.9)
FLICK = flat("M1 -4.4Q5 -3 7.8 -4.4Q7 -1.4 4.8 0Z", INK)


def buttons():
    return pair(
        lambda side: [ellipse(0, 0, 2.7, 3.7, INK, stroke=WHITE, width=0.5), dot(-0.8 * side, -1.4, 1.1, WHITE)]
    )


def blue_lashes():
    return pair(open_eye(BLUE, over=LASHES), weight=0.8, blush=0.4)


def green_round():
    return pair(open_eye(GREEN, oval(0, 0, 4.7, 4.7), 2.9), brows=FLAT, weight=1.6)


def smiling():
    return pair(shut, blush=0.45)


def sleepy():
    return pair(open_eye(VIOLET, lid=-0.8, over=crease("M-3.4 -2.8Q0 -4.6 3.6 -2.8")), brows=FLAT)


def wink():
    return pair(open_eye(TEAL), squeezed, far_brow="M-3 -6Q.4 -7.6 3.8 -6.4")


def determined():
    return pair(
        open_eye(COCOA, "M-4.4 -1.4L4.4 -4Q5.4 4.4 0 4.4Q-4.4 4.4 -4.4 -1.4Z", 3), brows=CROSS, weight=1.9, blush=0.15
    )


def almond():
    return pair(open_eye(COCOA, ALMOND, 3.1), brows="M-3.4 -6.4Q1 -8.2 4.4 -6.4")


def freckled():
    freckles = [
        dot(x, y, 0.45, COCOA) for x, y in ((30, 59), (32.4, 60.4), (33.6, 58.6), (55.4, 58.6), (57, 60), (58.4, 58.2))
    ]
    return [pair(open_eye("#7fa53a", oval(0, 0, 4, 4.6), 3)), freckles]


def cat_flick():
    return pair(open_eye(GOLD, ALMOND, 3.1, over=FLICK), brows="M-3.4 -6.4L2 -8.4L5 -7", weight=0.9)


def puppy():
    return pair(open_eye(COCOA, oval(0, 0, 5, 5.6), 4.3, over=sparkle(1.4, 2, 1.4)), brows=WORRIED, blush=0.5)


def smoky():
    shadow = flat("M-5 1Q-4 -7 2 -6.6Q6 -6.4 7.6 -4Q6 5 0 5Q-4 5 -5 1Z", VIOLET, opacity=0.75)
    return pair(open_eye("#9fb4c8", ALMOND, 3, under=shadow, over=LASHES), weight=0.8)


def bright():
    return pair(open_eye(HAZEL))


def quizzical():
    return pair(
        open_eye(BLUE, size=2.7),
        open_eye(BLUE, size=2.7, lid=-1.6),
        "M-3.4 -7.6Q0 -11.6 4 -8",
        "M-3.6 -4.6L4 -5.6",
        1.6,
    )


def lovestruck():
    return pair(lambda side: [heart(0, 0.2, 5, RED, width=0.8), dot(-2 * side, -2, 1.1, WHITE)], blush=0.55)


def starstruck():
    return pair(
        lambda side: [star(0, 0.2, 6, GOLD, inner=0.55, width=0.8), dot(-1.2 * side, -1, 1.1, WHITE)], blush=0.45
    )


def butterfly():
    wing = [
        flat("M-4 -2Q0 -9 9.4 -8.4Q10 -2 5 1Z", TEAL),
        flat("M0 3L5 0Q9 3 7 7Q3 8 0 3Z", PINK),
        dot(7, -6, 0.9, GOLD),
        dot(5.4, 5, 0.7, CREAM),
    ]
    return pair(open_eye(VIOLET, ALMOND, 3.1, under=wing, over=FLICK), weight=0.7, blush=0)


def masquerade():
    mask = path("M-10 -3Q-3 -9 4 -7L9.6 -9Q10 5 2 6.6Q-4 7 -10 1Z", "#5b48c9", stroke=GOLD, width=0.9)
    return [
        pair(open_eye(TEAL, ALMOND, 3.1, under=mask), brows="M0 -5.8h.1", blush=0),
        circle(45.6, 50.6, 1.7, PINK, stroke=GOLD, width=0.7),
    ]


def mouth(*shapes):
    return place(shapes, x=MOUTH[0], y=MOUTH[1])


def gape(outline, *inside):
    return mouth(flat(outline, THROAT), clip(flat(outline, INK), inside), stroke(outline, width=0.8))


def _lips(colour, fullness):
    top, low = -2.4 * fullness, 3 * fullness
    outline = f"M-4.4 0Q-2 {top:g} 0 -1.1Q2 {top:g} 4.2 -.2Q2.6 {low:g} 0 {2.8 * fullness:g}Q-2.8 {low:g} -4.4 0Z"
    return mouth(
        path(outline, colour, stroke=shade(colour, 0.6), width=0.5),
        stroke("M-4.4 0Q0 1.4 4.2 -.2", width=0.6),
        stroke("M-1.6 1.8h1.6", WHITE, 0.6, opacity=0.8),
    )


WIDE = "M-5.4 -1Q0 .4 5.2 -1.3Q4.4 4 0 4Q-4.4 4 -5.4 -1Z"


def content():
    return mouth(stroke("M-3.6 0Q0 3.4 3.6 -.2", width=1.1))


def grin():
    return gape(WIDE, flat(WIDE, WHITE), crease("M-5 1.2Q0 2.6 5 1M-2 0v4M2 0v4", 0.4))


def smirk():
    return mouth(stroke("M-3.2 1.2Q1.4 2.4 4.2 -.8M3.4 -1.5l1.6 1", width=1))


def red_lips():
    return _lips(RED, 1)


def cheeky():
    return mouth(
        path("M-.8 1.4V3Q1.4 6.4 3.4 2.8V.4Z", TONGUE, width=0.7),
        crease("M1.3 1.6v1.6", 0.5),
        stroke("M-4 0Q0 3 4.2 -.4", width=1.1),
    )


def happy():
    outline = "M-3.9 -.6Q0 .2 3.8 -.8Q3.4 4 0 4Q-3.4 4 -3.9 -.6Z"
    return gape(outline, dot(0.3, 4.6, 2.6, TONGUE), flat("M-4 -2H4V.8H-4Z", WHITE))


def singing():
    return gape(oval(0, 1.3, 2.5, 3), dot(0, 4.2, 2.1, TONGUE))


def plum_lips():
    return [_lips("#8e2f86", 1.2), dot(52, 59, 0.55, INK)]


def gold_tooth():
    return [
        gape(WIDE, dot(0, 5.4, 2.8, TONGUE), flat("M-6 -2H6V1.7H-6Z", WHITE), flat("M.6 -1h2.4v2.9h-2.4Z", GOLD)),
        sparkle(50, 60, 2.2, CREAM),
    ]


def frown():
    return mouth(stroke("M-3.4 2.4Q0 -.8 3.4 2.2", width=1.1))


def cheer():
    return gape(
        "M-5 -1.2Q0 -.4 4.8 -1.4Q5 5.4 0 5.4Q-5 5.4 -5 -1.2Z", dot(0, 6, 3.2, TONGUE), flat("M-6 -2H6V.7H-6Z", WHITE)
    )


def _whiskers(outlines, *details):
    return solid(outlines, grey(0.9), details, depth=1, contour=0.7)


def moustache():
    return [
        place(content(), y=1.4),
        _whiskers(curve("46,58.4! 50,57.8 53.4,61.6! 49,61.6 46,60.4! 43,61.8 38,61.8! 41.6,58")),
    ]


def goatee():
    return [
        content(),
        _whiskers(
            [
                curve("41.4,65! 45.6,64.6 50,64.6! 49,68.4 45.6,71.4! 42.4,68.6"),
                "M41 59.6Q46 57.4 50.6 59.4Q46 59.2 41 59.6Z",
            ],
            crease("M44.4 66v3M47 66v2.6", 0.5),
        ),
    ]


def full_beard():
    outline = curve("22.6,53! 26,54.6 31,60 39,59.4 46,58 52,59 58,58.4 62,52! 62,61 56,70 45,74.4 32,71 24,63")
    return [_whiskers(outline, crease("M30 64l2 4M37 67l1 4M45 68v4M53 66l-1 4")), place(happy(), y=1.2)]


def handlebar():
    half = _whiskers("M0 -2.2Q3 -4 6 -1.6Q9 0 9.2 -3.8Q12 -1 9 1.2Q5 2.8 0 -.4Z")
    return [place(content(), y=2), mouth(half, place(half, flip=True))]


def beard_from_behind():
    return _whiskers(curve("19.4,58! 23,60 28,61! 31,66.6! 25,68 20.6,64"))
