"""The start and loading scenes, the posters, the minigames' scenery and the help pictures."""

from . import limo, title


def bake(out):
    for scene in (title, limo):
        out.pictures(scene.pictures())
