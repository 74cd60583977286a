"""Solids to model with, each a signed distance function.

A model stands on the origin with x to its right, y to its back and z up; a tile reaches 28 units each way.
Faces are decorated with SVG shapes, drawn about the solid's own centre with y down, as anywhere else.
"""

import math
import re
from dataclasses import dataclass, field, replace
from functools import cache
from typing import Callable

import numpy as np

FIELD_STEP = 0.35
CURVE_STEPS = 8


@dataclass(frozen=True, eq=False)
class Solid:
    distance: Callable
    low: tuple
    high: tuple
    colour: str
    gloss: bool = False
    glow: bool = False
    outlined: bool = True
    opacity: float = 1
    decals: tuple = ()
    matrix: np.ndarray = field(default_factory=lambda: np.eye(4))


class Model:
    """Solids that move together. Every method returns a new model."""

    def __init__(self, *parts):
        self.solids = []
        for part in parts:
            if isinstance(part, Solid):
                self.solids.append(part)
            else:
                self.solids += (part if isinstance(part, Model) else Model(*part)).solids

    def transformed(self, matrix):
        return Model(replace(solid, matrix=matrix @ solid.matrix) for solid in self.solids)

    def at(self, x=0, y=0, z=0):
        matrix = np.eye(4)
        matrix[:3, 3] = x, y, z
        return self.transformed(matrix)

    def scaled(self, x, y=None, z=None):
        return self.transformed(np.diag([x, y or x, z or x, 1]))

    def _rotated(self, degrees, a, b):
        matrix, cos, sin = np.eye(4), math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        matrix[a, a], matrix[a, b], matrix[b, a], matrix[b, b] = cos, -sin, sin, cos
        return self.transformed(matrix)

    def turn(self, degrees):
        """Anticlockwise, seen from above."""
        return self._rotated(degrees, 0, 1)

    def tilt(self, degrees):
        """The top leans to the front; at 90 it faces the front."""
        return self._rotated(degrees, 1, 2)

    def roll(self, degrees):
        """The top leans to the right."""
        return self._rotated(degrees, 2, 0)

    def pair(self):
        """With its mirror image, left and right."""
        return Model(self, self.scaled(-1, 1, 1))

    def corners(self):
        """With its three mirror images, one to a corner."""
        return Model(self, self.scaled(1, -1, 1)).pair()

    def around(self, count):
        return Model(self.turn(360 * i / count) for i in range(count))

    def _decorated(self, face, shapes):
        art = tuple(shape if isinstance(shape, str) else "".join(shape) for shape in shapes)
        return Model(replace(solid, decals=(*solid.decals, (face, art))) for solid in self.solids)

    def front(self, *shapes):
        return self._decorated("front", shapes)

    def back(self, *shapes):
        return self._decorated("back", shapes)

    def top(self, *shapes):
        return self._decorated("top", shapes)

    def sides(self, *shapes):
        return self._decorated("left", shapes)._decorated("right", shapes)

    def walls(self, *shapes):
        return self.front(*shapes).back(*shapes).sides(*shapes)


def _centred(distance, half, colour, finish):
    return Model(Solid(distance, tuple(-h for h in half), half, colour, **finish))


def _intersection(*distances):
    return np.sqrt(sum(np.maximum(d, 0) ** 2 for d in distances)) + np.minimum(np.maximum.reduce(distances), 0)


def box(width, depth, height, colour, radius=0, **finish):
    """Stands on the origin; `radius` rounds its edges."""
    half = (width / 2, depth / 2, height / 2)

    def distance(*point):
        return _intersection(*(abs(p) - h + radius for p, h in zip(point, half))) - radius

    return _centred(distance, half, colour, finish).at(z=height / 2)


def cylinder(size, height, colour, radius=0, **finish):
    """Stands on the origin, `size` from its axis to its side; `radius` rounds its rims."""

    def distance(x, y, z):
        return _intersection(np.hypot(x, y) - size + radius, abs(z) - height / 2 + radius) - radius

    return _centred(distance, (size, size, height / 2), colour, finish).at(z=height / 2)


def disc(size, depth, colour, radius=0, **finish):
    """A cylinder that sticks out to the front. Its face is decorated with `top`."""
    return cylinder(size, depth, colour, radius, **finish).tilt(90)


def ball(size, colour, **finish):
    return _centred(lambda x, y, z: np.sqrt(x * x + y * y + z * z) - size, (size,) * 3, colour, finish)


def ring(size, thickness, colour, **finish):
    half = (size + thickness, size + thickness, thickness)
    return _centred(lambda x, y, z: np.hypot(np.hypot(x, y) - size, z) - thickness, half, colour, finish)


def tube(points, radius, colour, flare=None, **finish):
    """A round bar through the points, widening to `flare` at the last."""
    points = np.array(points, np.float32)
    radii = np.linspace(radius, flare or radius, len(points), dtype=np.float32)

    def distance(x, y, z):
        nearest = np.inf
        for start, end, first, last in zip(points, points[1:], radii, radii[1:]):
            (dx, dy, dz), px, py, pz = end - start, x - start[0], y - start[1], z - start[2]
            t = np.clip((px * dx + py * dy + pz * dz) / (dx * dx + dy * dy + dz * dz), 0, 1)
            gap = np.sqrt((px - t * dx) ** 2 + (py - t * dy) ** 2 + (pz - t * dz) ** 2)
            nearest = np.minimum(nearest, gap - first - t * (last - first))
        return nearest

    return Model(
        Solid(distance, tuple(points.min(0) - radii.max()), tuple(points.max(0) + radii.max()), colour, **finish)
    )


def curve(*controls):
    """Points along a Bézier curve of any order."""
    points = np.array(controls, float)[:, None]
    t = np.linspace(0, 1, CURVE_STEPS + 1)[:, None]
    while len(points) > 1:
        points = points[:-1] * (1 - t) + points[1:] * t
    return [tuple(point) for point in points[0]]


def _flatten(outline, symmetric):
    """The corners of SVG path data that uses only M, L, Q and C."""
    points = []
    for command, numbers in re.findall(r"([MLQC])([^MLQCZ]*)", outline):
        given = [tuple(pair) for pair in np.array(numbers.split(), float).reshape(-1, 2)]
        points += given if command in "ML" else curve(points[-1], *given)[1:]
    return np.array(points + [(-x, y) for x, y in reversed(points) if symmetric])


@cache
def _field(outline, symmetric):
    """The signed distance to an outline, tabulated, with the outline's lowest and highest corner."""
    corners = _flatten(outline, symmetric)
    origin = corners.min(0) - 2
    x, y = np.meshgrid(*(np.arange(a, b + 2, FIELD_STEP) for a, b in zip(origin, corners.max(0))), indexing="ij")
    nearest, inside = np.inf, False
    for (ax, ay), (bx, by) in zip(corners, np.roll(corners, -1, 0)):
        dx, dy = bx - ax, by - ay
        if dx or dy:
            t = np.clip(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0, 1)
            nearest = np.minimum(nearest, np.hypot(x - ax - t * dx, y - ay - t * dy))
        if dy:
            inside = inside ^ (((ay > y) != (by > y)) & (x < ax + (y - ay) * dx / dy))
    table = np.where(inside, -nearest, nearest).astype(np.float32)

    def distance(u, v):
        u = np.clip((u - origin[0]) / FIELD_STEP, 0, table.shape[0] - 1.01)
        v = np.clip((v - origin[1]) / FIELD_STEP, 0, table.shape[1] - 1.01)
        i, j = u.astype(int), v.astype(int)
        u, v = u % 1, v % 1
        return (table[i, j] * (1 - v) + table[i, j + 1] * v) * (1 - u) + (
            table[i + 1, j] * (1 - v) + table[i + 1, j + 1] * v
        ) * u

    return distance, corners.min(0), corners.max(0)


def slab(outline, depth, colour, radius=0, symmetric=False, **finish):
    """An upright cut-out that faces the front. `outline` is SVG path data, y down; if symmetric, its right half."""
    flat, low, high = _field(outline, symmetric)

    def distance(x, y, z):
        return _intersection(flat(x, -z) + radius, abs(y) - depth / 2 + radius) - radius

    return Model(Solid(distance, (low[0], -depth / 2, -high[1]), (high[0], depth / 2, -low[1]), colour, **finish))


def lathe(profile, colour, **finish):
    """Turned about the upright axis. `profile` is SVG path data of (distance from the axis, height)."""
    flat, low, high = _field(profile, True)
    reach = high[0]
    return Model(
        Solid(
            lambda x, y, z: flat(np.hypot(x, y), z), (-reach, -reach, low[1]), (reach, reach, high[1]), colour, **finish
        )
    )


def star_outline(size, inner=0.5):
    corners = ((size * (inner if i % 2 else 1), math.pi * i / 5) for i in range(10))
    return "M " + " ".join(f"{r * math.sin(a):.2f} {-r * math.cos(a):.2f}" for r, a in corners)
