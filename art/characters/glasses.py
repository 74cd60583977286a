"""Glasses. Each pair is one lens, drawn about its centre with the outer edge on the right."""

from kit.palette import BLUE, GOLD, INK, PINK, RED, TEAL, VIOLET, WHITE, grey
from kit.svg import clip, group, linear, path, place, star

from .drawing import CHARCOAL, CLOTH, cord, dot, flat, oval, sparkle, stroke
from .faces import FAR_EYE, NEAR_EYE

BOXY = "M-6.6 -4.8H7Q7.6 5.4 3 5.4H-2.6Q-6.6 5.4 -6.6 -4.8Z"


def _from_behind(frame, width):
    """Only a temple shows. It lies over any hair, where it must pass for a hair slide."""
    return cord("M18.4 50.4L23.6 49.6", frame, width * 0.6)


def spectacles(pose, outline, frame, width=1.2, glass=None, far_glass=None, trim=()):
    """Without `glass` the lenses are clear."""
    if not pose.front:
        return _from_behind(frame, width)

    def lens(colour, centre, stretch):
        glint = stroke(
            "M-4 3L1 -6M-.6 3L4.4 -6",
            WHITE,
            1.2,
            opacity=0.35 if colour else 0.16,
            transform=f"scale({1 if stretch > 0 else -1} 1)",
        )
        pane = flat(outline, colour, opacity=0.93) if colour else flat(outline, WHITE, opacity=0.06)
        shapes = [pane, clip(flat(outline, INK), glint), cord(outline, frame, width), trim]
        return group(shapes, transform=f"translate({centre[0]} {centre[1]}) scale({stretch} 1)")

    fittings = cord("M29.6 50.4L21 49.6M42.4 50.6q3 -1.8 6 -.2", frame, min(width, 1.2))
    return [fittings, lens(far_glass or glass, FAR_EYE, 0.88), lens(glass, NEAR_EYE, -1)]


def round_specs(pose):
    return spectacles(pose, oval(0, 0, 6.5), GOLD, 0.6)


def bold_frames(pose):
    return spectacles(
        pose, "M-6.6 -5.4H7V3Q7 5.6 4 5.6H-3.6Q-6.6 5.6 -6.6 3Z", CLOTH, 1.6, trim=dot(6.6, -4.8, 0.6, grey(0.4))
    )


def shades(pose):
    return spectacles(pose, BOXY, CHARCOAL, 1.4, linear(INK, "#5a4a8c"), trim=dot(6.4, -4.4, 0.6, WHITE))


def aviators(pose):
    drop = "M-6 -3Q-5 -5.4 1 -5.2Q7.4 -5 7.2 0Q7 6.6 2 6.4Q-5 5 -6 -3Z"
    return [
        spectacles(pose, drop, GOLD, 0.5, linear(VIOLET, PINK, GOLD)),
        pose.front and cord("M39 47.2H52", GOLD, 0.4),
    ]


def cat_eyes(pose):
    wing = [path("M1 -5L10 -7.6L7.4 -1.6Q6 -4.6 1 -5Z", CLOTH, width=0.6), dot(7.4, -5.4, 0.6, grey(0.5))]
    return spectacles(pose, "M-6 0Q-5 -5 1 -5L8.6 -6.4Q8 5.4 0 5.4Q-6 5.4 -6 0Z", CLOTH, 1.1, trim=wing)


def heart_shades(pose):
    outline = "M0 7C-10.6 0 -7.6 -6.6 -3.4 -6.2Q-.8 -6 0 -3.6Q.8 -6 3.4 -6.2C7.6 -6.6 10.6 0 0 7Z"
    return spectacles(pose, outline, RED, 1.2, linear("#b0205c", PINK))


def cinema_glasses(pose):
    return spectacles(pose, "M-7 -4.6H7V4.6H-7Z", WHITE, 2, RED, BLUE)


def shutters(pose):
    return spectacles(pose, BOXY, CLOTH, 1.2, trim=cord("M-6 -1.6H6.6M-5.4 1.8H6.4", CLOTH, 0.8))


def visor(pose):
    if not pose.front:
        return _from_behind(TEAL, 2.6)
    band = "M25 47Q46 44.6 63.6 46.6Q65 52 62.6 56.4L49 57L46 54.6L43 57.4L28 57Q24.6 53 25 47Z"
    beam = stroke("M29 51.4Q46 50 61 51", WHITE, 0.9)
    return [
        cord("M26 51L20 50.6", WHITE, 3),
        path(band, linear(TEAL, BLUE, VIOLET, PINK, end=(1, 0))),
        beam,
        sparkle(57, 51, 3.4),
    ]


def star_shades(pose):
    if not pose.front:
        return _from_behind(GOLD, 1.6)
    lens = [
        star(0, 0, 10.4, GOLD, inner=0.6, width=0.9),
        star(0, 0, 7.4, linear(VIOLET, PINK), inner=0.6, width=0.5),
        sparkle(-2, -2, 2.6),
    ]
    return [
        cord("M28 50.4L21 49.6", GOLD, 1.2),
        place(lens, x=55, y=52, scale=0.92, rotate=8),
        place(lens, x=35.6, y=52.4, rotate=-8),
    ]
