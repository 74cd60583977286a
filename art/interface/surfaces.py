"""The materials that the interface is made of: sweet-like keys, paper cards and sunken wells."""

from kit.palette import CREAM, DUSK, GOLD, INK, VIOLET, WHITE, light, mix, shade
from kit.svg import blur, circle, clip, ellipse, group, linear, path, place, polygon, radial, rect

LILAC = mix(VIOLET, WHITE, 0.78)
SAND = "#f3dfba"
NIGHT = mix(INK, DUSK, 0.55)


def lit(colour):
    """A fill that is lit from above."""
    return linear((0, light(colour, 0.4)), (0.55, colour), (1, shade(colour, 0.12)))


def flat(shape, *geometry, **style):
    """A shape without the ink outline."""
    return shape(*geometry, stroke=None, **style)


def shadow(x, y, w, h, radius, softness=1, opacity=0.35):
    return blur(softness, flat(rect, x, y, w, h, INK, radius), opacity=opacity)


def key(x, y, w, h, colour, radius, lip=3):
    """A glossy raised key, standing on a darker lip."""
    gloss = linear((0, WHITE, 0.5), (1, WHITE, 0.08))
    return group(
        flat(rect, x, y, w, h, shade(colour, 0.42), radius),
        flat(rect, x, y, w, h - lip, lit(colour), radius),
        clip(
            rect(x + 2, y + 2, w - 4, h - 4, WHITE, max(radius - 2, 0)),
            flat(rect, x + 2, y - h, w - 4, h + (h - lip) * 0.48, gloss, min(radius, h / 5)),
        ),
        rect(x + 1.4, y + 1.4, w - 2.8, h - lip - 2, None, radius - 1.2, stroke=WHITE, width=0.7, opacity=0.4),
        rect(x, y, w, h, None, radius, width=1.4),
    )


def round_key(x, y, radius, colour):
    return key(x - radius, y - radius, 2 * radius, 2 * radius, colour, radius, lip=radius / 8)


def card(x, y, w, h, radius=8, colour=WHITE, edge=LILAC, lip=2.5):
    """A light raised card for black text."""
    return group(
        flat(rect, x, y, w, h, edge, radius),
        flat(rect, x, y, w, h - lip, linear(colour, mix(colour, edge, 0.18)), radius),
        rect(x, y, w, h, None, radius),
    )


def well(x, y, w, h, radius=8, colour=SAND, outline=None):
    """A hollow pressed into a panel."""
    return group(
        clip(
            rect(x, y, w, h, WHITE, radius),
            flat(rect, x, y, w, h, shade(colour, 0.16)),
            flat(rect, x, y + 2, w, h, colour, radius),
        ),
        rect(x, y, w, h, None, radius, stroke=outline or shade(colour, 0.25), width=1.2 if outline else 0.8),
    )


def twinkle(x, y, radius, colour=WHITE, **style):
    """A four-pointed glint."""
    d = "M0-1Q.14-.14 1 0Q.14.14 0 1Q-.14.14-1 0Q-.14-.14 0-1Z"
    return place(flat(path, d, colour), x=x, y=y, scale=radius, **style)


def glow(x, y, radius, colour=CREAM, opacity=0.8):
    return flat(circle, x, y, radius, radial((0, colour, opacity), (1, colour, 0)))


def ground(x, y, rx, ry):
    """The soft shadow under something that stands."""
    return flat(ellipse, x, y, rx, ry, INK, opacity=0.2)


def rays(x, y, radius, count, fill, **style):
    half = radius * 1.57 / count
    wedge = flat(polygon, [(0, 0), (-half, -radius), (half, -radius)], fill)
    return group([place(wedge, x=x, y=y, rotate=360 * i / count) for i in range(count)], **style)


def bulb(x, y, radius=2):
    """A lit marquee bulb."""
    glass = radial(WHITE, light(GOLD, 0.45), centre=(0.4, 0.35))
    return group(glow(x, y, radius * 2.6, light(GOLD), 0.7), circle(x, y, radius, glass, width=0.5))
