"""The pen that people are drawn with: outlines through points, and shapes that shade themselves."""

import math

from kit.palette import DUSK, INK, WHITE, channels, grey
from kit.svg import circle, clip, define, element, group, path, place, rect

CONTOUR = 1.0
SKIN = WHITE
CLOTH = grey(0.97)
TRIM = grey(0.68)
CHARCOAL = "#433a57"
DENIM = "#4a72c4"
LEATHER = "#a5633a"
ORANGE = "#ff8a3c"
SILVER = "#cfd3e6"

_EVERYWHERE = dict(x=-200, y=-200, width=800, height=800)


def curve(text, bow=0.0, closed=True):
    """A smooth outline through "x,y x,y ...". A point ending in ! is a corner; `bow` bends edges between corners."""
    words = text.split()
    points = [complex(*map(float, word.rstrip("!").split(","))) for word in words]
    count = len(points)
    sharp = [word.endswith("!") or (not closed and i in (0, count - 1)) for i, word in enumerate(words)]
    d = f"M{points[0].real:g} {points[0].imag:g}"
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        a, b = points[i], points[j]
        bend = (b - a) * 1j * bow if sharp[i] and sharp[j] else 0j
        bend = -bend if bend.imag > 0 else bend
        leave = (b - a) / 4 + bend if sharp[i] else _tangent(points[i - 1], b, abs(b - a))
        arrive = (b - a) / 4 - bend if sharp[j] else _tangent(a, points[(j + 1) % count], abs(b - a))
        d += "C" + " ".join(f"{p.real:.2f} {p.imag:.2f}" for p in (a + leave, b - arrive, b))
    return d + "Z" * closed


def _tangent(before, after, span):
    return (after - before) / abs(after - before) * span * 0.36


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 1 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 1 {-2 * rx:g} 0Z"


def capsule(a, b, radius, end_radius=None):
    """A limb from a to b with round ends."""
    a, b, end_radius = complex(*a), complex(*b), end_radius or radius
    side = (b - a) / abs(b - a) * 1j
    corners = (a + side * radius, a - side * radius, b - side * end_radius, b + side * end_radius)
    p, q, r, s = (f"{corner.real:.2f} {corner.imag:.2f}" for corner in corners)
    return f"M{p}A{radius} {radius} 0 0 1 {q}L{r}A{end_radius} {end_radius} 0 0 1 {s}Z"


def cloud(x, y, rx, ry, puffs, size):
    """The outlines of an oval with a scalloped edge."""
    angles = (2 * math.pi * i / puffs for i in range(puffs))
    return [oval(x, y, rx, ry)] + [oval(x + rx * math.sin(a), y - ry * math.cos(a), size) for a in angles]


def flat(outlines, colour, **style):
    """One outline or several, filled, with no contour."""
    return [path(d, colour, stroke=None, **style) for d in ([outlines] if isinstance(outlines, str) else outlines)]


def stroke(d, colour=INK, width=0.7, **style):
    return path(d, stroke=colour, width=width, **style)


def crease(d, width=0.7):
    """A fold or seam that darkens whatever colour it lies on."""
    return stroke(d, DUSK, width, opacity=0.38)


def cord(d, colour, width):
    """A thick line with a contour."""
    return [stroke(d, INK, width + 1.3), stroke(d, colour, width)]


def dot(x, y, radius, colour, **style):
    return circle(x, y, radius, colour, stroke=None, **style)


def patch(d, colour, width=0.6):
    """A small piece with a fine contour: a collar, a pocket, a badge."""
    return path(d, colour, width=width)


def without(outlines, *shapes, margin=0):
    """Shapes with the outlines, grown by a margin, cut out of them."""
    outlines = [outlines] if isinstance(outlines, str) else outlines
    holes = [path(d, "#000", stroke="#000" if margin else None, width=2 * margin) for d in outlines]
    sheet = element("rect", fill="#fff", **_EVERYWHERE)
    mask = define("mask", sheet, group(holes, stroke_linejoin="round"), maskUnits="userSpaceOnUse", **_EVERYWHERE)
    return group(shapes, mask=mask)


def crescent(outlines, dx, dy, colour, opacity=None):
    """Colours what the outlines no longer cover once moved by dx, dy. For use inside a solid."""
    cover = rect(-60, -60, 220, 220, colour, stroke=None, opacity=opacity)
    return place(without(outlines, cover), x=dx, y=dy)


def solid(outlines, colour, *details, depth=1.6, contour=CONTOUR):
    """The union of outlines with one contour, its details clipped to it, lit from the upper left."""
    outlines = [outlines] if isinstance(outlines, str) else outlines
    lighting = depth and [
        crescent(outlines, -depth, -depth * 0.8, DUSK, 0.2),
        crescent(outlines, depth * 0.5, depth * 0.4, WHITE, 0.25),
    ]
    return [
        [path(d, INK, width=2 * contour) for d in outlines],
        flat(outlines, colour),
        clip(flat(outlines, INK), details, lighting),
    ]


def tinted(colour, *shapes):
    """Multiplies shapes by a colour, as the game tints a sprite."""
    r, g, b = (f"{channel / 255:.3f}" for channel in channels(colour))
    matrix = element("feColorMatrix", values=f"{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0")
    region = dict(filterUnits="userSpaceOnUse", x=-20, y=-20, width=160, height=200)
    return group(shapes, filter=define("filter", matrix, color_interpolation_filters="sRGB", **region))


def heart(x, y, size, colour, **style):
    d = "M0 1C-1.5 0 -1.1 -1 -.5 -.95Q-.12 -.92 0 -.5Q.12 -.92 .5 -.95C1.1 -1 1.5 0 0 1Z"
    return place(path(d, colour, **{**style, "width": style.get("width", 0.6) / size}), x=x, y=y, scale=size)


def sparkle(x, y, size, colour=WHITE, **style):
    return place(
        flat("M0 -1Q.15 -.15 1 0Q.15 .15 0 1Q-.15 .15 -1 0Q-.15 -.15 0 -1Z", colour, **style), x=x, y=y, scale=size
    )


def flower(x, y, size, colour, centre):
    angles = (2 * math.pi * i / 5 for i in range(5))
    petals = [dot(x + 0.6 * size * math.sin(a), y - 0.6 * size * math.cos(a), size * 0.45, colour) for a in angles]
    return [petals, dot(x, y, size * 0.3, centre)]


def bolt(x, y, size, colour):
    d = "M.3 -1L-.6 .15H-.05L-.3 1L.6 -.25H.08L.5 -1Z"
    return place(path(d, colour, width=0.5 / size), x=x, y=y, scale=size)
