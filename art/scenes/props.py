"""Brushes and props that several scenes share. Props are drawn about their own origin, ready for `place`."""

import math
import random

from kit.palette import BLUE, CREAM, DUSK, GOLD, INK, PINK, TEAL, VIOLET, WHITE, light, mix, shade
from kit.svg import OUTLINE, circle, clip, ellipse, group, line, linear, path, place, polygon, radial, rect, star

NIGHT = "#241650"
CASE = "#43345f"
STEEL = "#c9c4e0"
WOOD = "#e3a565"
PARTY = (PINK, GOLD, TEAL, VIOLET, BLUE)


def patch(x, y, w, h, fill, radius=0, **style):
    """A rectangle without an outline."""
    return rect(x, y, w, h, fill, radius, stroke=None, **style)


def dot(x, y, radius, fill, **style):
    return circle(x, y, radius, fill, stroke=None, **style)


def wash(d, fill, **style):
    """A path without an outline."""
    return path(d, fill, stroke=None, **style)


def stroke(d, colour=INK, width=OUTLINE, **style):
    return path(d, stroke=colour, width=width, **style)


def cord(d, colour, width, **style):
    """A thick line with the ink outline: a cable, a limb, a pole."""
    return [stroke(d, INK, width + 2 * OUTLINE, **style), stroke(d, colour, width, **style)]


def solid(d, fill, *details, width=OUTLINE):
    """An outlined shape whose details stay inside it."""
    return [wash(d, fill), clip(path(d, WHITE), *details), stroke(d, width=width)]


def lit(colour):
    """Paint for a surface lit from above."""
    return linear(light(colour), (0.45, colour), shade(colour, 0.22))


def rounded(colour):
    """Paint for an upright cylinder lit from the left."""
    return linear(colour, (0.2, light(colour, 0.45)), (0.5, colour), shade(colour, 0.45), end=(1, 0))


def glow(x, y, radius, colour, strength=0.7):
    return dot(x, y, radius, radial((0, colour, strength), (0.45, colour, strength * 0.35), (1, colour, 0)))


def shadow(x, y, rx, ry, strength=0.45):
    return ellipse(x, y, rx, ry, radial((0.55, NIGHT, strength), (1, NIGHT, 0)), stroke=None)


def vignette(strength=0.45):
    return patch(0, 0, 480, 320, radial((0.55, NIGHT, 0), (1, NIGHT, strength), radius=0.75))


def around(x, y, radius, count, start=0):
    """Points evenly spaced on a circle, clockwise from `start` degrees past the top."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(x + radius * math.sin(a), y - radius * math.cos(a)) for a in angles]


def sparkle(x, y, size, colour=CREAM, **style):
    return place(wash("M0-1Q.14-.14 1 0Q.14 .14 0 1Q-.14 .14-1 0Q-.14-.14 0-1Z", colour), x=x, y=y, scale=size, **style)


def twinkles(seed, count, x, y, w, h, colour=CREAM):
    rng = random.Random(seed)
    return [
        sparkle(x + rng.random() * w, y + rng.random() * h, rng.uniform(1, 3), colour, opacity=rng.uniform(0.5, 1))
        for _ in range(count)
    ]


def confetti(seed, count, x, y, w, h):
    rng = random.Random(seed)
    return [
        place(
            patch(-2, -1, 4, 2, light(rng.choice(PARTY), 0.2), 0.5),
            x=x + rng.random() * w,
            y=y + rng.random() * h,
            rotate=rng.randrange(180),
            scale=rng.uniform(0.7, 1.3),
        )
        for _ in range(count)
    ]


def gem_star(x, y, radius, colour=GOLD, width=OUTLINE, inner=0.52):
    """A star cut into light and shaded facets."""
    tips, notches = around(x, y, radius, 5), around(x, y, radius * inner, 5, 36)
    return [
        star(x, y, radius, light(colour, 0.3), inner=inner, stroke=None),
        [polygon([(x, y), tip, notch], mix(colour, PINK, 0.18), stroke=None) for tip, notch in zip(tips, notches)],
        star(x, y, radius, None, inner=inner, width=width),
    ]


def note(colour, double=False):
    if double:
        d = "M-4-9L9-12V3A4 3.2-15 1 1 6.5 .2V-6.500L-1.5-4.700V6A4 3.2-15 1 1-4 3.200Z"
    else:
        d = "M0-11H2.500Q3-7.5 7-6Q10-3 7 1Q7-3 2.5-4V6A4.5 3.6-15 1 1 0 2.800Z"
    return path(d, lit(colour))


def heart(colour):
    return path("M0 9C-14 0-10-10-4-9Q-1-8.5 0-5Q1-8.5 4-9C10-10 14 0 0 9Z", lit(colour))


def bolt(colour):
    return path("M3-12L-8 2H-1L-4 12L8-3H1Z", lit(colour))


def rays(x, y, count, colour, reach=400, **style):
    ends = around(x, y, reach, 2 * count)
    return group([polygon([(x, y), *ends[i : i + 2]], colour, stroke=None) for i in range(0, len(ends), 2)], **style)


def beam(x, y, angle, length, spread, colour, strength=0.5):
    """A cone of light; at angle 0 it shines straight down."""
    paint = linear((0, colour, strength), (1, colour, 0))
    cone = polygon([(-4, 0), (4, 0), (spread, length), (-spread, length)], paint, stroke=None)
    return place(cone, x=x, y=y, rotate=angle)


def spotlight(x, y, angle, colour):
    return place(
        glow(0, 12, 20, colour),
        path("M-6-6Q0-11 6-6L8.5 11H-8.500Z", rounded(CASE)),
        ellipse(0, 11, 8.5, 3.2, light(colour, 0.65)),
        circle(0, -1, 1.6, STEEL, width=0.7),
        x=x,
        y=y,
        rotate=angle,
    )


def truss(y, height=13):
    zigzag = "M-10 {}".format(y) + f"l11 {height}l11 {-height}" * 23
    return [cord(zigzag, shade(STEEL), 1.2), cord(f"M0 {y}H480M0 {y + height}H480", STEEL, 2.2)]


def fairy_lights(x0, x1, y, sag, count):
    shapes = [stroke(f"M{x0} {y}Q{(x0 + x1) / 2} {y + 2 * sag} {x1} {y}", width=0.9)]
    for i in range(count):
        t = (i + 0.5) / count
        x, drop, colour = x0 + (x1 - x0) * t, y + 4 * sag * t * (1 - t) + 3.5, PARTY[i % 3]
        shapes += [glow(x, drop, 11, colour, 0.6), ellipse(x, drop, 2.3, 3.2, light(colour, 0.55), width=0.7)]
    return shapes


def skyline(seed, base, low, high, colour, windows=None, width=480):
    rng, shapes, x = random.Random(seed), [], -6
    while x < width:
        w, top = rng.randrange(22, 44), base - rng.randrange(low, high)
        shapes.append(patch(x, top, w + 0.5, base - top, mix(colour, NIGHT, rng.uniform(0, 0.14))))
        if rng.random() < 0.4:
            shapes += [patch(x + 5, top - 6, w - 10, 6.5, colour), patch(x + w / 2, top - 16, 1.2, 11, colour)]
        panes = [(px, py) for px in range(x + 4, x + w - 5, 7) for py in range(top + 6, base - 5, 9)]
        shapes += [patch(px, py, 3.4, 4.6, windows, opacity=0.85) for px, py in panes if windows and rng.random() < 0.4]
        x += w
    return shapes


def bricks(seed, height, colour, width=480):
    rng, shapes = random.Random(seed), [patch(0, 0, width, height, shade(colour, 0.35))]
    for row, y in enumerate(range(0, height, 14)):
        for x in range(-16 * (row % 2), width, 32):
            tone = rng.choice((light, shade))(colour, rng.uniform(0, 0.13))
            shapes += [patch(x + 0.8, y + 0.8, 30.4, 12.4, tone, 1.5), patch(x + 2, y + 1.4, 28, 1, light(tone, 0.2))]
    return clip(patch(0, 0, width, height, WHITE), shapes)


def floorboards(top, bottom, colour=WOOD, seed=1):
    """A wooden floor across the screen, running away from the viewer."""
    rng, shapes = random.Random(seed), []
    for i in range(-10, 10):
        back, front = 240 + i * 26, 240 + i * 44
        tone = rng.choice((light, shade))(colour, rng.uniform(0, 0.12))
        corners = [(back, top), (back + 26, top), (front + 44, bottom), (front, bottom)]
        t = rng.uniform(0.15, 0.85)
        x, y = back + (front - back) * t, top + (bottom - top) * t
        joint = dict(stroke=shade(colour, 0.4), width=0.7)
        shapes += [polygon(corners, tone, **joint), line([(x, y), (x + 26 + 18 * t, y)], **joint)]
    dusk = patch(0, top, 480, bottom - top, linear((0, DUSK, 0.45), (0.6, DUSK, 0)))
    return [shapes, dusk, line([(0, top), (480, top)])]


def curtain(x, y, w, h, colour, fold=20):
    paint = linear(shade(colour, 0.55), (0.4, colour), (0.6, light(colour, 0.1)), shade(colour, 0.55), end=(1, 0))
    return [patch(left, y, fold + 0.4, h, paint) for left in range(x, x + w, fold)]


def crowd(seed, y, colour, width=480, size=1):
    """The heads and raised arms of an audience, in silhouette."""
    rng, shapes = random.Random(seed), []
    for x in range(0, width + 20, round(21 * size)):
        fan = [dot(0, 0, 8, colour), patch(-13, 7, 26, 60, colour, 9)]
        for side in (-1, 1):
            if rng.random() < 0.45:
                hand = side * rng.uniform(12, 18), -rng.uniform(12, 20)
                fan += [line([(side * 9, 13), (side * 14, 2), hand], colour, 4), dot(*hand, 3.2, colour)]
        shapes.append(place(fan, x=x + rng.uniform(-3, 3), y=y + rng.uniform(-4, 4), scale=size))
    return shapes


def cone(x, y, radius, colour=VIOLET):
    """A loudspeaker's cone."""
    return [
        circle(x, y, radius, shade(STEEL, 0.4)),
        circle(x, y, radius * 0.84, radial((0.3, INK), (1, light(CASE, 0.12))), width=0.7),
        circle(x, y, radius * 0.32, lit(colour), width=0.7),
    ]


def speaker(colour=PINK):
    """A cabinet 50 wide and 76 high, standing on its origin."""
    return [
        shadow(0, 0, 36, 6),
        rect(-25, -76, 50, 76, lit(CASE), 4),
        rect(-21, -72, 42, 68, shade(CASE, 0.5), 2, width=0.7),
        cone(0, -24, 17, colour),
        cone(-9, -57, 8, colour),
        cone(10, -57, 8, colour),
    ]


def flight_case(w, h, colour):
    """A touring case on castors, standing on its origin."""
    left, top = -w / 2, -h - 6
    corners = [(x, y) for x in (left, -left - 8) for y in (top, -14)]
    return [
        shadow(0, 0, w * 0.68, 6),
        [circle(x, -4, 4, CASE) for x in (left + 9, -left - 9)],
        rect(left, top, w, h, STEEL, 2),
        rect(left + 3, top + 3, w - 6, h - 6, lit(colour), width=0.7),
        rect(left, top + h * 0.3, w, 4, STEEL, width=0.8),
        [rect(x - 3.5, top + h * 0.3 - 3, 7, 10, lit(STEEL), 1.5, width=0.8) for x in (-w / 4, w / 4)],
        [rect(x, y, 8, 8, lit(STEEL), 2.5, width=0.8) for x, y in corners],
        star(0, top + h * 0.68, h * 0.16, CREAM, stroke=None, opacity=0.85),
    ]


def guitar(colour):
    """An upright electric guitar about 115 long; the origin is the middle of its body."""
    body = "M-4-17Q-9-15-10-27Q-19-24-16-10Q-13-3-18 4C-27 20-12 27 0 27C12 27 27 20 18 4Q13-3 16-9Q18-20 11-22Q10-13 4-15Z"
    return [
        solid(body, lit(colour), stroke("M-14 4Q-20 14-12 20", CREAM, 1.8, opacity=0.7)),
        path("M-7-13H6Q13-10 9-2Q15 10 9 13Q2 8-7 8Q-11-2-7-13Z", CREAM, width=0.8),
        rect(-3.4, -72, 6.8, 62, shade(WOOD, 0.45), width=1),
        [line([(-3, y), (3, y)], STEEL, 0.6) for y in range(-66, -12, 6)],
        [circle(-7, y, 1.7, STEEL, width=0.7) for y in (-85, -80.5, -76)],
        path("M-3.4-71L-5-88Q2-93 6-86Q3-81 6-75L3.4-71Z", lit(WOOD), width=1),
        [rect(-5, y, 10, 3.4, CASE, 1.5, width=0.6) for y in (-6, 1)],
        rect(-6, 11, 12, 4, STEEL, 1, width=0.7),
        [line([(x, 12), (x, -78)], WHITE, 0.3) for x in (-1.8, 0, 1.8)],
        [circle(x, y, 1.9, GOLD, width=0.7) for x, y in ((14, 15), (10, 20))],
    ]


def microphone(colour=CASE):
    """A hand microphone; the origin is the middle of its head."""
    mesh = stroke("M-9-3H9M-9 1H9M-4-9V9M0-9V9M4-9V9", shade(STEEL), 0.5)
    return [
        path("M-4.5 6H4.500L2.8 30Q0 32-2.8 30Z", rounded(colour)),
        solid("M-8 0A8 8 0 1 1 8 0A8 8 0 1 1-8 0Z", lit(STEEL), mesh, dot(-3, -4, 1.8, WHITE)),
        rect(-6, 5, 12, 3.4, GOLD, 1.2, width=0.9),
    ]


def record(x, y, radius, colour=PINK, vinyl=CASE):
    shine = wash("M0 0L-.75-.58A.95 .95 0 0 1-.35-.88ZM0 0L.75 .58A.95 .95 0 0 1 .35 .88Z", CREAM, opacity=0.3)
    return [
        circle(x, y, radius, vinyl),
        [circle(x, y, radius * r, None, stroke=light(vinyl, 0.25), width=0.6) for r in (0.55, 0.7, 0.85)],
        place(shine, x=x, y=y, scale=radius),
        circle(x, y, radius * 0.38, colour, width=0.8),
        dot(x, y, radius * 0.08, CREAM),
    ]


def palm(colour):
    """A palm tree in silhouette, 130 high, standing on its origin."""
    frond = wash("M0 0Q20-20 44 2L36-2L35 2L28-4L26 1L20-4L17 1L12-3Z", colour)
    crown = [place(frond, rotate=a * side, flip=side < 0) for a in (-55, -15, 25, 58) for side in (-1, 1)]
    return [wash("M-4 0Q-3-70 10-112H14Q4-70 4 0Z", colour), place(crown, x=12, y=-112, scale=0.85)]


def tape(x, y, angle, colour=GOLD):
    strip = wash("M-9-3.500H9L8-1.700L9 0L8 1.700L9 3.500H-9L-8 1.700L-9 0L-8-1.700Z", light(colour, 0.4), opacity=0.9)
    return place(strip, x=x, y=y, rotate=angle)


def screw(x, y, radius=2.2):
    slot = radius * 0.5
    return [circle(x, y, radius, lit(STEEL), width=0.7), line([(x - slot, y + slot), (x + slot, y - slot)], INK, 0.6)]


def inset(picture, x, y, scale=1, **style):
    """Another picture, centred on a point."""
    return place(place(picture.body, x=-picture.width / 2, y=-picture.height / 2), x=x, y=y, scale=scale, **style)
