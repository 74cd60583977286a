"""Faces on buttons: the assistant who hands out objectives, and the two stars of the create screen."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import Picture, circle, clip, group, linear, path, place, radial, rect

from . import body, faces, glasses, hair, tops
from .body import FRONT
from .drawing import CHARCOAL, cord, crease, sparkle, stroke, tinted
from .stars import HAIR_TINTS, SKIN_TINTS


def bust(skin, top, face, style, hair_colour, *extras):
    """The upper half of a figure, drawn about the middle of its face."""
    head = [tinted(skin, body.head(FRONT)), face, tinted(hair_colour, style(FRONT))]
    return place(tinted(skin, body.torso(FRONT)), top, head, extras, x=-40.5, y=-48)


def _assistant(face):
    headset = [
        cord("M20 57q3 8 15 7", CHARCOAL, 0.7),
        circle(36.4, 64, 1.7, CHARCOAL, width=0.5),
        circle(19.4, 54, 4.2, PINK),
        circle(19.4, 54, 1.6, CREAM, width=0.5),
    ]
    spectacles = glasses.round_specs(FRONT)
    figure = bust("#f5c9a0", tinted(VIOLET, tops.blazer(FRONT)), face, hair.ponytail, "#ff7a59", spectacles, headset)
    ticks = [[stroke(f"M-4 {y}l1 1l1.6 -2.2", GREEN, 1), crease(f"M.6 {y}h3.4", 0.9)] for y in (-2.6, 1, 4.6)]
    clipboard = [rect(-6.6, -8, 13.2, 16.4, CREAM, 1.8), rect(-3, -9.6, 6, 3.2, GOLD, 1, width=0.8), ticks]
    return [
        circle(0, 0, 25.6, GOLD, width=1.4),
        circle(0, 0, 22.6, radial(light(TEAL, 0.6), TEAL), width=0.8),
        clip([circle(0, 0, 22.4, INK), rect(-28, -28, 56, 28, INK)], place(figure, x=1, y=-3.4, scale=0.72)),
        place(clipboard, x=18.6, y=16.4, rotate=12),
    ]


def assistant():
    return Picture(56, 56, place(_assistant([faces.blue_lashes(), faces.red_lips()]), x=28, y=28))


def assistant_with_news():
    """Her bubble slants like the word that the status bar writes on it."""
    outline = "M-19 -11H19A10 11 0 0 1 19 11H-19Q-24 11 -27 7L-37 2L-28.6 -2Q-27 -11 -19 -11Z"
    bubble = place(path(outline, linear(CREAM, GOLD), width=1.4), x=99.4, y=31.6, rotate=-18)
    face = [faces.blue_lashes(), faces.happy()]
    return Picture(
        130, 70, place(_assistant(face), x=41, y=36), bubble, sparkle(76, 19, 4.4, GOLD), sparkle(119, 45, 3.4)
    )


def _choice(figure, colour, chosen):
    fill = linear(light(colour, 0.5), colour) if chosen else mix(light(colour, 0.6), "#b9b0cc", 0.7)
    window = (5, 5, 56, 56)
    tick = [circle(57, 57, 7.6, GREEN), stroke("M53.4 57l2.6 3l4.6 -5.6", WHITE, 2)]
    return Picture(
        66,
        66,
        rect(2, 2, 62, 62, GOLD if chosen else shade(CREAM, 0.2), 15, width=1.4),
        rect(*window, fill, 12, stroke=None),
        clip(
            rect(*window, INK, 12),
            place(figure, x=33, y=32, scale=0.8),
            not chosen and rect(*window, "#d9d2e8", opacity=0.35),
        ),
        group(rect(*window, None, 12, width=0.8), chosen and tick),
    )


def choices():
    """The look that a new star of each sex starts with."""
    pictures = {}
    for sex, style, colour in (("male", hair.tousled, BLUE), ("female", hair.long_sweep, PINK)):
        for state, lips in (("on", faces.happy), ("off", faces.content)):
            figure = bust(SKIN_TINTS[2], tops.star_tee(FRONT), [faces.bright(), lips()], style, HAIR_TINTS[0])
            pictures[f"create_{sex}_{state}.png"] = _choice(figure, colour, state == "on")
    return pictures


def pictures():
    return {"objective_PA.png": assistant(), "objective_PA_new.png": assistant_with_news(), **choices()}
