"""Draws an item's map cells, one for each way it can face, and its picture for the shop.

A cell is 80 points wide and stands on the bottom left corner of its tile's 80 x 40 box.
"""

from PIL import Image, ImageChops

from kit.output import render
from kit.palette import CREAM, DUSK, INK, grey, shade
from kit.svg import PIXELS_PER_POINT, Picture, clip, group, line, place, polygon

from . import fittings, furniture, instruments, ornaments, surfaces, tables, tracer
from .catalogue import LAYERS
from .materials import patch
from .surfaces import FLOOR_SIDE, WALL_HEIGHT, WALL_WIDTH

CELL_WIDTH = 80
CELL_HEIGHTS = (45, 102, 102, 76, 102, 102, 80)
ICON_SIZE = (44, 48)
FLOOR_LAYER, WALL_LAYER, FITTING_LAYER, TABLE_LAYER, INSTRUMENT_LAYER, FURNITURE_LAYER, ORNAMENT_LAYER = range(7)
SOURCES = (surfaces, surfaces, fittings, tables, instruments, furniture, ornaments)

OVERLAP = 0.5  # how far floors reach under their neighbours, so that no seam shows at any zoom
ORNAMENT_ZOOM = 1.12

# Shears that stand a flat drawing on the left-hand wall (direction 0) and on the right-hand wall (direction 1).
ON_WALL = ("matrix(0.8 -0.4 0 1 40 26)", "matrix(0.8 0.4 0 1 0 6)")


def floor_cell(colour, pattern, tinted):
    pattern = group(pattern)
    edge = (grey(0.7), grey(0.55)) if tinted else (shade(colour, 0.3), shade(colour, 0.5))
    side = [(-1, 19.5), (40, 40), (40, 44.4), (-1, 23.9)]
    rims = polygon([*side[:2], (40, 41.4), (-1, 20.9)], INK, stroke=None) + line(side[2:], width=1)
    top = patch(-OVERLAP, -OVERLAP, FLOOR_SIDE + 2 * OVERLAP, FLOOR_SIDE + 2 * OVERLAP, colour)
    repeats = (place(pattern, x=x * FLOOR_SIDE, y=y * FLOOR_SIDE) for x in (-1, 0, 1) for y in (-1, 0, 1))
    return Picture(
        CELL_WIDTH,
        CELL_HEIGHTS[FLOOR_LAYER],
        (place(polygon(side, tone, stroke=None), rims, x=80 * i, flip=i) for i, tone in enumerate(edge)),
        group(top, clip(top, repeats), transform="matrix(1 0.5 -1 0.5 40 0)"),
    )


def wall_cell(colour, pattern, tinted, direction):
    """The face runs a point past its tile, under the next wall, and the top is mitred to close the corner."""
    pattern, plaster = group(pattern), grey(1) if tinted else CREAM
    face = patch(-1.25, 0, WALL_WIDTH + 2.5, WALL_HEIGHT, colour)
    repeats = (place(pattern, x=x * WALL_WIDTH) for x in (-1, 1, 0))
    gloom = patch(-1.25, 0, WALL_WIDTH + 2.5, WALL_HEIGHT, grey(0) if tinted else DUSK, opacity=0.17)
    top = [(-2, 5), (41, 26.5), (45.5, 24.25), (-2, 0.5)]
    end = [(41, 26.5), (45.5, 24.25), (45.5, 99.6), (41, 101.8)]
    masonry = (
        polygon(top, plaster, stroke=None),
        polygon(end, grey(0.75) if tinted else shade(CREAM, 0.3 if direction else 0.1), width=1),
        line(top, width=1),
    )
    return Picture(
        CELL_WIDTH,
        CELL_HEIGHTS[WALL_LAYER],
        group(face, clip(face, repeats), None if direction else gloom, transform=ON_WALL[direction]),
        place(masonry, x=0 if direction else CELL_WIDTH, flip=not direction),
    )


def dimmed(image, colour):
    return ImageChops.multiply(image, Image.new("RGBA", image.size, colour))


def fitting_cell(shapes, direction):
    """Stands two points proud of the wall, on a darker copy of itself."""
    face = render(Picture(CELL_WIDTH, CELL_HEIGHTS[FITTING_LAYER], group(shapes, transform=ON_WALL[direction])))
    cell = dimmed(face, "#9a8cb4")
    cell.alpha_composite(ImageChops.offset(face, -3 if direction else 3, 2))
    return cell if direction else dimmed(cell, "#ebe6f4")


def icon_from(image):
    """Centres what is drawn in an image on an icon, shrunk if need be."""
    size = [side * PIXELS_PER_POINT for side in ICON_SIZE]
    image = image.crop(image.getchannel("A").getbbox())
    image.thumbnail([side - 2 for side in size], Image.LANCZOS)
    icon = Image.new("RGBA", size, INK + "00")
    icon.paste(image, ((size[0] - image.width) // 2, (size[1] - image.height) // 2))
    return icon


def model_icon(model, tinted):
    """Drawn afresh at the size that fits, so that its outline stays as bold as on the map."""

    def drawn(zoom):
        return tracer.draw(model, 1, (90, 110), (45, 85), zoom, shadow=False, neutral=tinted)

    left, top, right, bottom = drawn(0.5).getchannel("A").getbbox()
    spans = (right - left, bottom - top)
    return icon_from(
        drawn(min(0.5 * (side - 3) / (span / PIXELS_PER_POINT - 2) for side, span in zip(ICON_SIZE, spans)))
    )


def draw_item(layer, index):
    """An item's cells in the order of its tile ids, and its icon."""
    item = LAYERS[layer][index]
    source = getattr(SOURCES[layer], item.key)()
    if layer == FLOOR_LAYER:
        cell = render(floor_cell(*source, item.tinted))
        return [cell], icon_from(cell)
    if layer == WALL_LAYER:
        cells = [render(wall_cell(*source, item.tinted, direction)) for direction in range(2)]
        corner = Image.new("RGBA", (2 * cells[0].width, cells[0].height))
        corner.paste(cells[0], (0, 0))
        corner.paste(cells[1], (cells[0].width, 0))
        return cells, icon_from(corner)
    if layer == FITTING_LAYER:
        cells = [fitting_cell(source, direction) for direction in range(2)]
        return cells, icon_from(render(Picture(WALL_WIDTH, WALL_HEIGHT + 1, source)))
    height, head_start = CELL_HEIGHTS[layer], instruments.HEAD_START.get(item.key, 0)
    zoom = ORNAMENT_ZOOM if layer == ORNAMENT_LAYER else 1
    cells = [
        tracer.draw(source, direction + head_start, (CELL_WIDTH, height), (40, height - 20), zoom, neutral=item.tinted)
        for direction in range(4)
    ]
    return cells, model_icon(source, item.tinted)
