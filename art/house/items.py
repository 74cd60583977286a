"""Bakes every item's pictures: into the tilesets, the shop's sheet and the jam's sheet."""

from concurrent.futures import ProcessPoolExecutor
from itertools import repeat

from PIL import Image

from kit.output import contact_sheet

from . import tilemap
from .catalogue import INSTRUMENTS, LAYERS
from .cells import INSTRUMENT_LAYER, draw_item
from .instruments import HEAD_START

FACING_LOWER_LEFT = 1


def overview(layers):
    """Every cell, a block to each layer."""
    blocks = [contact_sheet(cells, 16, gap=0) for cells in layers]
    sheet = Image.new("RGBA", (blocks[0].width, sum(block.height for block in blocks)))
    for n, block in enumerate(blocks):
        sheet.paste(block, (0, sum(above.height for above in blocks[:n])))
    return sheet


def bake(out):
    with ProcessPoolExecutor(4) as pool:
        jobs = [pool.map(draw_item, repeat(layer), range(len(items))) for layer, items in enumerate(LAYERS)]
        drawn = [list(job) for job in jobs]
    layers = [[cell for cells, _ in items for cell in cells] for items in drawn]
    tilemap.bake(out, layers)
    icons = {f"{layer}_{i}.png": icon for layer, items in enumerate(drawn) for i, (_, icon) in enumerate(items)}
    out.sheet("tp_items", icons)
    on_stage = {
        f"instr_{INSTRUMENT_LAYER}_{i}.png": cells[FACING_LOWER_LEFT - HEAD_START.get(item.key, 0)]
        for i, (item, (cells, _)) in enumerate(zip(INSTRUMENTS, drawn[INSTRUMENT_LAYER]))
    }
    out.sheet("tp_instruments", on_stage)
    out.illustration("items.png", overview(layers))
