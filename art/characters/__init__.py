"""The people of the game: stars and their wardrobe, fans, reporters and the assistant."""

from . import catalogue


def bake(out):
    catalogue.bake(out)
