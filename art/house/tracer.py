"""Draws a model from the map's angle, in three tones with an ink outline, by marching a ray for every sample."""

import itertools
import math
from functools import cache

import numpy as np
from PIL import Image

from kit.output import render
from kit.palette import CREAM, INK, WHITE, channels, grey
from kit.svg import PIXELS_PER_POINT, Picture, place

ELEVATION = 30
RISE = math.cos(math.radians(ELEVATION))  # points up the screen for a unit of height
TILE = 40 * math.sqrt(2)  # a tile's side in model units

OVERSAMPLING = 3
SAMPLES = PIXELS_PER_POINT * OVERSAMPLING  # to a point
FAR = 1000
TOUCH = 0.02
MAX_STEPS = 60
DECAL_ZOOM = 4

# In the camera's space: x right, y away, z up.
LIGHT = np.array([-0.42, -0.69, 0.59])
GLINT = np.array([-0.40, -0.76, 0.51])
SHADE = "#5c3390"  # what a colour is multiplied by in full shade

CONTOUR, SEAM, CREASE = 0.95, 0.55, 0.3  # line widths in points

# For each face: its normal, and the axes that run right and down its decal.
FACES = {
    "front": ((0, -1, 0), (1, 0, 0), (0, 0, -1)),
    "back": ((0, 1, 0), (-1, 0, 0), (0, 0, -1)),
    "left": ((-1, 0, 0), (0, -1, 0), (0, 0, -1)),
    "right": ((1, 0, 0), (0, -1, 0), (0, 0, -1)),
    "top": ((0, 0, 1), (1, 0, 0), (0, -1, 0)),
}


def rgb(colour):
    return np.array(channels(colour), np.float32) / 255


def corners_of(solid):
    return np.array(list(itertools.product(*zip(solid.low, solid.high))))


def march(solid, starts, heading, limits):
    """Follows parallel rays into a solid. Returns the indices of those that hit before their limit, and where."""
    step = np.where(abs(heading) < 1e-6, 1e-6, heading)[:, None]
    low = (np.array(solid.low, np.float32)[:, None] - 0.1 - starts) / step
    high = (np.array(solid.high, np.float32)[:, None] + 0.1 - starts) / step
    depth, limits = np.minimum(low, high).max(0), np.minimum(np.maximum(low, high).min(0), limits)
    rays, hit, pace = np.flatnonzero(depth < limits), np.zeros(len(depth), bool), np.linalg.norm(heading)
    for _ in range(MAX_STEPS):
        if not len(rays):
            break
        gap = solid.distance(*(starts[:, rays] + heading[:, None] * depth[rays]))
        depth[rays] += gap / pace
        ahead = depth[rays] < limits[rays]
        hit[rays[ahead & (gap < TOUCH)]] = True
        rays = rays[ahead & (gap >= TOUCH)]
    hit[rays] = True
    return np.flatnonzero(hit), depth[hit]


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=0), 1e-9)


def normals_at(solid, points):
    nudges = 0.06 * np.array([(1, -1, -1), (-1, -1, 1), (-1, 1, -1), (1, 1, 1)], np.float32)[:, :, None]
    return unit(sum(nudge * solid.distance(*(points + nudge)) for nudge in nudges))


@cache
def decal_pixels(shapes, left, top, width, height):
    drawing = place(shapes, x=-left * DECAL_ZOOM, y=-top * DECAL_ZOOM, scale=DECAL_ZOOM)
    return np.asarray(render(Picture(width * DECAL_ZOOM, height * DECAL_ZOOM, drawing)))


def paint(solid, points, normals):
    """The colour of a solid's surface, before light."""
    colours = np.tile(rgb(solid.colour), (points.shape[1], 1))
    for face, shapes in solid.decals:
        normal, *axes = np.array(FACES[face])
        facing = np.flatnonzero(normal @ normals > 0.3)
        if len(facing):
            extent = corners_of(solid) @ np.transpose(axes)
            origin = np.floor(extent.min(0))
            pixels = decal_pixels(shapes, *origin, *(np.ceil(extent.max(0)) - origin))
            u, v = ((axes @ points[:, facing] - origin[:, None]) * DECAL_ZOOM * PIXELS_PER_POINT).astype(int)
            texels = pixels[v.clip(0, pixels.shape[0] - 1), u.clip(0, pixels.shape[1] - 1)] / 255
            colours[facing] += (texels[:, :3] - colours[facing]) * texels[:, 3:]
    return colours


def blurred(values, reach):
    for axis in (0, 1, 0, 1):
        padding = [(reach + 1, reach) if a == axis else (0, 0) for a in (0, 1)]
        sums = np.swapaxes(np.pad(values, padding, mode="edge").cumsum(axis), 0, axis)
        values = np.swapaxes(sums[2 * reach + 1 :] - sums[: -2 * reach - 1], 0, axis) / (2 * reach + 1)
    return values


def offsets_within(width):
    reach = width * SAMPLES
    span = range(-int(reach), int(reach) + 1)
    return [(dy, dx) for dy in span for dx in span if math.hypot(dx, dy) <= reach]


class Canvas:
    """Oversampled pixels, with the depth, normal and solid seen at each."""

    def __init__(self, size, origin, neutral):
        shape = (round(size[1] * SAMPLES), round(size[0] * SAMPLES))
        self.origin = origin
        self.light, self.shade = (rgb(WHITE), rgb(grey(0.2))) if neutral else (rgb(CREAM), rgb(SHADE))
        self.pixels = np.zeros((*shape, 4), np.float32)  # premultiplied
        self.depth = np.full(shape, FAR, np.float32)
        self.normal = np.zeros((*shape, 3), np.float32)
        self.owner = np.zeros(shape, np.int16)

    def position(self, rows, columns):
        return (columns + 0.5) / SAMPLES - self.origin[0], self.origin[1] - (rows + 0.5) / SAMPLES

    def trace(self, solid):
        """The samples at which a solid shows, and its depth, normal and lit colour there."""
        x, _, z = solid.matrix[:3, :3] @ corners_of(solid).T + solid.matrix[:3, 3:]
        top, bottom = (np.array([-z.max(), 1 - z.min()]) + self.origin[1]) * SAMPLES
        left, right = (np.array([x.min(), x.max() + 1]) + self.origin[0]) * SAMPLES
        height, width = self.depth.shape
        rows, columns = np.indices((height, width), sparse=True)
        window = (rows >= top) & (rows < bottom) & (columns >= left) & (columns < right)
        rows, columns = np.nonzero(window)
        x, z = self.position(rows, columns)
        inverse = np.linalg.inv(solid.matrix)[:3].astype(np.float32)
        starts = (inverse[:, :1] * x + inverse[:, 2:3] * z + inverse[:, 3:]).astype(np.float32)
        hits, depth = march(solid, starts, inverse[:, 1], self.depth[rows, columns])
        points = starts[:, hits] + inverse[:, 1:2] * depth
        local = normals_at(solid, points)
        normals = unit(inverse[:, :3].T @ local)
        return (rows[hits], columns[hits]), depth, normals.T, self.lit(solid, paint(solid, points, local), normals)

    def lit(self, solid, colours, normals):
        if solid.glow:
            return colours
        facing = LIGHT @ normals
        brightness = np.interp(facing, (0.68, 0.76), (0, 0.2))[:, None]
        darkness = np.interp(facing, (-0.5, -0.35, 0.12, 0.24), (0.46, 0.32, 0.32, 0))[:, None]
        colours = colours + (self.light - colours) * brightness
        colours = colours + colours * (self.shade - 1) * darkness
        if solid.gloss:
            colours += (1 - colours) * np.interp(GLINT @ normals, (0.955, 0.975), (0, 0.7))[:, None]
        return colours

    def cover(self, where, colours, opacity=1):
        self.pixels[where] += (np.insert(colours, 3, 1, axis=-1) - self.pixels[where]) * opacity

    def add(self, solid, number):
        where, self.depth[where], self.normal[where], colours = self.trace(solid)
        self.owner[where] = number
        self.cover(where, colours)

    def add_detail(self, solid):
        """A string, or glass: laid over the finished drawing wherever nothing is in front of it."""
        where, _, _, colours = self.trace(solid)
        opacity = solid.opacity
        if opacity < 1:
            # Glass is at its densest with nothing behind it, which keeps what it holds in full colour.
            opacity = np.where(self.owner[where] > 0, opacity / 8, opacity)[:, None]
        self.cover(where, colours, opacity)
        if solid.outlined:
            mask = np.zeros(self.depth.shape)
            mask[where] = 1
            edge = blurred(mask, 2)
            self.cover(np.nonzero((edge > 0.1) & (edge < 0.72) & (self.owner == 0)), rgb(INK))

    def darken_hollows(self, glowing):
        """Shades whatever lies deeper than its surroundings."""
        solid = self.owner > 0
        reach = 2 * SAMPLES
        around = blurred(np.where(solid, self.depth, 0.0), reach) / np.maximum(blurred(solid * 1.0, reach), 1e-6)
        amount = np.interp(self.depth - around, (0.8, 6), (0, 0.26)) * (solid & ~np.isin(self.owner, glowing))
        colours = self.pixels[..., :3]
        colours += colours * (self.shade - 1) * amount[..., None]

    def outline(self):
        """Inks contours and seams on their far side, so that thin things keep their colour."""
        contours, seams, creases = (np.zeros(self.depth.shape, bool) for _ in range(3))
        for shift in itertools.product((1, -1), (0, 1)):
            owner, depth, normal = (np.roll(a, *shift) for a in (self.owner, self.depth, self.normal))
            behind, other = depth - self.depth, owner != self.owner
            contours |= behind > np.where(other, 2.5, 5)
            seams |= other & ((behind > 0.7) | ((behind > -0.7) & (self.owner > owner)))
            creases |= ~other & (self.owner > 0) & ((normal * self.normal).sum(2) < 0.86)
        ink = np.zeros(self.depth.shape, np.float32)
        for edges, width in ((creases, CREASE), (seams, SEAM), (contours, CONTOUR)):
            edge = np.nonzero(edges)
            for offset in offsets_within(width):
                near = tuple(np.clip(e + o, 0, n - 1) for e, o, n in zip(edge, offset, ink.shape))
                behind, other = self.depth[near] - self.depth[edge], self.owner[near] != self.owner[edge]
                inked = ~other if edges is creases else behind > np.where(other, -1.2, 5)
                ink[near[0][inked], near[1][inked]] = 0.55 if edges is creases else 1
        self.pixels += (np.append(rgb(INK), 1) - self.pixels) * ink[..., None]

    def cast_shadow(self, solids):
        """A soft patch on the ground under the solids, which are given upright, before the camera's tilt."""
        coarse = slice(OVERSAMPLING // 2, None, OVERSAMPLING)
        x, z = self.position(*np.indices(self.depth.shape)[:, coarse, coarse])
        ground = np.array([x - 1, z / math.sin(math.radians(ELEVATION)), 0 * x, 0 * x + 1])
        covered = np.zeros(x.shape)
        for solid in solids:
            reach = solid.matrix[:3, :3] @ corners_of(solid).T + solid.matrix[:3, 3:]
            low, high = reach.min(1) - 2, reach.max(1) + 2
            under = np.nonzero(
                (ground[0] > low[0]) & (ground[0] < high[0]) & (ground[1] > low[1]) & (ground[1] < high[1])
            )
            points, inverse = ground[(slice(None), *under)], np.linalg.inv(solid.matrix)[:3]
            for points[2] in np.linspace(low[2] + 2, high[2] - 2, 5):
                covered[under] = np.maximum(covered[under], solid.distance(*(inverse @ points)) < 1.4)
        shadow = np.kron(blurred(covered, 2), np.ones((OVERSAMPLING, OVERSAMPLING))) * 0.26
        self.pixels += np.append(rgb(INK), 1) * (shadow * (1 - self.pixels[..., 3]))[..., None]

    def image(self):
        height, width = self.depth.shape
        pixels = self.pixels.reshape(height // OVERSAMPLING, OVERSAMPLING, -1, OVERSAMPLING, 4).mean((1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
        pixels[pixels[..., 3] < 0.002] = (*rgb(INK), 0)  # so that filtering blends edges with ink, not black
        return Image.fromarray((pixels.clip(0, 1) * 255).round().astype(np.uint8), "RGBA")


def draw(model, direction, size, origin, zoom=1, shadow=True, neutral=False):
    """A picture of `size` points with the model standing at `origin`, measured from the top left.

    Directions 0 to 3 face the lower right, lower left, upper left and upper right. `neutral` keeps
    lights and shades grey, for what the game tints.
    """
    upright = model.turn(45 - 90 * direction).scaled(zoom)
    solids = upright.tilt(ELEVATION).solids
    body = [solid for solid in solids if solid.outlined and solid.opacity == 1]
    canvas = Canvas(size, origin, neutral)
    for number, solid in enumerate(body, 1):
        canvas.add(solid, number)
    canvas.darken_hollows([number for number, solid in enumerate(body, 1) if solid.glow])
    canvas.outline()
    for solid in solids:
        if solid not in body:
            canvas.add_detail(solid)
    if shadow:
        canvas.cast_shadow(upright.solids)
    return canvas.image()
