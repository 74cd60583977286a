"""The tilesets, and the empty map that names them."""

from xml.etree import ElementTree

import numpy as np
from PIL import Image

LAYER_NAMES = ("floors", "walls", "doors_windows", "tablelike", "instruments", "modern", "upable")
MAP_TILES = 12
TILE_PIXELS = (160, 80)
COLUMNS = 12
EXTRUSION = 2  # each cell's edge pixels are repeated around it, so that filtering never reads a neighbour


def tileset(cells):
    padded = [np.pad(cell, ((EXTRUSION,) * 2, (EXTRUSION,) * 2, (0, 0)), mode="edge") for cell in cells]
    height, width, _ = padded[0].shape
    sheet = Image.new("RGBA", (min(len(cells), COLUMNS) * width, -(-len(cells) // COLUMNS) * height))
    for n, cell in enumerate(padded):
        sheet.paste(Image.fromarray(cell), (n % COLUMNS * width, n // COLUMNS * height))
    return sheet


def child(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def layer_rows(layer, marker):
    """Empty but for one tile in the last row, which ties the layer to its tileset. The game clears it."""
    rows = [[0] * MAP_TILES for _ in range(MAP_TILES)]
    rows[-1][-1 - layer] = marker
    return "\n" + ",\n".join(",".join(map(str, row)) for row in rows) + "\n"


def bake(out, layers):
    """Writes the map and its tilesets from each layer's cells, given in the order of their tile ids."""
    size = {"width": MAP_TILES, "height": MAP_TILES}
    root = child(
        ElementTree.Element("file"),
        "map",
        version="1.0",
        orientation="isometric",
        **size,
        tilewidth=TILE_PIXELS[0],
        tileheight=TILE_PIXELS[1],
    )
    first_ids = [1]
    for name, cells in zip(LAYER_NAMES, layers):
        sheet, file = tileset(cells), f"tileset_{name}.png"
        out.pictures({file: sheet})
        columns = min(len(cells), COLUMNS)
        count = columns * -(-len(cells) // columns)
        entry = child(
            root,
            "tileset",
            firstgid=first_ids[-1],
            name=name,
            tilewidth=cells[0].width,
            tileheight=cells[0].height,
            spacing=2 * EXTRUSION,
            margin=EXTRUSION,
            tilecount=count,
            columns=columns,
        )
        child(entry, "image", source=file, width=sheet.width, height=sheet.height)
        first_ids.append(first_ids[-1] + count)
    for layer, name in enumerate(LAYER_NAMES):
        child(child(root, "layer", name=name, **size), "data", encoding="csv").text = layer_rows(
            layer, first_ids[layer]
        )
    ElementTree.indent(root, " ")
    out.path("Vantor7.tmx").write_bytes(ElementTree.tostring(root, "UTF-8", xml_declaration=True) + b"\n")
