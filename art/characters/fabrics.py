"""Patterns that cover a figure from shoulder to ankle, to be clipped to a garment."""

from kit.palette import WHITE

from .drawing import dot, sparkle, stroke

LEFT, RIGHT, TOP, BOTTOM = 10, 72, 56, 112


def _steps(start, stop, pitch):
    return [start + i * pitch for i in range(int((stop - start) / pitch) + 1)]


def hoops(colour, pitch, width, **style):
    return stroke("".join(f"M{LEFT} {y:g}q28 5 62 -3" for y in _steps(TOP, BOTTOM, pitch)), colour, width, **style)


def stripes(colour, pitch, width, **style):
    return stroke("".join(f"M{x:g} {TOP}V{BOTTOM}" for x in _steps(LEFT, RIGHT, pitch)), colour, width, **style)


def tartan(band, thread, pitch=6):
    return [
        [weave(band, pitch, pitch * 0.42, opacity=0.4) for weave in (hoops, stripes)],
        [weave(thread, pitch, 0.4, transform=f"translate({pitch / 2} {pitch / 2})") for weave in (hoops, stripes)],
    ]


def scatter(motif, pitch):
    """Repeats motif(x, y) in staggered rows."""
    rows = enumerate(_steps(TOP, BOTTOM, pitch * 0.8))
    return [motif(x + row % 2 * pitch / 2, y) for row, y in rows for x in _steps(LEFT, RIGHT, pitch)]


def polka(colour, pitch=5, size=1.1, **style):
    return scatter(lambda x, y: dot(x, y, size, colour, **style), pitch)


def sequins(shadow):
    return [polka(shadow, 2.4, 0.65), scatter(lambda x, y: sparkle(x, y, 2, WHITE), 9)]


def zigzag(y, colour, width=1.2):
    return stroke(f"M{LEFT} {y}" + "l2 -2l2 2" * 16, colour, width)
