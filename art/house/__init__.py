"""The house: its items and their catalogues, the map, and the scenery around it."""

from . import backstage, catalogue, city, items, rooftop, studio


def bake(out):
    catalogue.bake(out)
    items.bake(out)
    for scenery in (city, rooftop, studio, backstage):
        out.pictures(scenery.pictures())
