"""Vector shapes as SVG text. Coordinates are points from the top left; shapes get the ink outline by default."""

import hashlib
import math
import re
from dataclasses import dataclass

from .palette import INK

PIXELS_PER_POINT = 2
OUTLINE = 1.2

_definitions = {}


def _value(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _flatten(parts):
    return "".join(part if isinstance(part, str) else _flatten(part) for part in parts if part)


def element(tag, *children, **attributes):
    """Any SVG element. Underscores in attribute names become hyphens; None leaves an attribute out."""
    text = "".join(f' {k.replace("_", "-")}="{_value(v)}"' for k, v in attributes.items() if v is not None)
    return f"<{tag}{text}>{_flatten(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a gradient, clip, mask, pattern or filter and returns the reference to it."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _shape(tag, fill, stroke=INK, width=OUTLINE, **attributes):
    return element(tag, fill=fill or "none", stroke=stroke, stroke_width=width if stroke else None, **attributes)


def rect(x, y, w, h, fill, radius=0, **style):
    return _shape("rect", fill, x=x, y=y, height=h, rx=radius or None, **style).replace(
        "<rect", f'<rect width="{_value(w)}"', 1
    )


def circle(x, y, radius, fill, **style):
    return _shape("circle", fill, cx=x, cy=y, r=radius, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return _shape("ellipse", fill, cx=x, cy=y, rx=rx, ry=ry, **style)


def path(d, fill=None, **style):
    return _shape("path", fill, d=d, **style)


def _points(points):
    return " ".join(f"{_value(x)},{_value(y)}" for x, y in points)


def polygon(points, fill, **style):
    return _shape("polygon", fill, points=_points(points), **style)


def line(points, stroke=INK, width=OUTLINE, **style):
    return _shape("polyline", None, stroke, width, points=_points(points), **style)


def star(x, y, radius, fill, points=5, inner=0.5, **style):
    corners = [(radius * (inner if i % 2 else 1), math.pi * i / points) for i in range(2 * points)]
    return polygon([(x + r * math.sin(a), y - r * math.cos(a)) for r, a in corners], fill, **style)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(*children, x=0, y=0, scale=1, rotate=0, flip=False, **attributes):
    """Moves shapes drawn about their own origin; `flip` mirrors them left to right."""
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(*children, transform=transform, **attributes)


def clip(shape, *children):
    return group(*children, clip_path=define("clipPath", shape))


def blur(amount, *children, **attributes):
    soften = element("feGaussianBlur", stdDeviation=amount)
    region = dict(x="-50%", y="-50%", width="200%", height="200%")
    return group(*children, filter=define("filter", soften, **region), **attributes)


def _stops(stops):
    """A stop is a colour, or (offset, colour), or (offset, colour, opacity)."""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1)):
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def _definitions_used_by(text):
    used, pending = {}, [text]
    while pending:
        for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    return used.values()


@dataclass(frozen=True, init=False)
class Picture:
    """A drawing of a given size in points."""

    width: float
    height: float
    body: str

    def __init__(self, width, height, *shapes):
        self.__dict__.update(width=width, height=height, body=_flatten(shapes))

    def svg(self):
        return element(
            "svg",
            element("defs", _definitions_used_by(self.body)),
            group(self.body, stroke_linejoin="round", stroke_linecap="round"),
            xmlns="http://www.w3.org/2000/svg",
            width=round(self.width * PIXELS_PER_POINT),
            height=round(self.height * PIXELS_PER_POINT),
            viewBox=f"0 0 {self.width} {self.height}",
        )
