"""The house: its items and their catalogues, the map, and the scenery around it."""

from . import catalogue


def bake(out):
    catalogue.bake(out)
