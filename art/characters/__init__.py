"""The people of the game: stars and their wardrobe, fans, reporters and the assistant."""

from kit.output import render_all

from . import avatar, catalogue, stars


def bake(out):
    catalogue.bake(out)
    frames = render_all(avatar.frames())
    out.sheet("tp_clothes", frames, width=2048)
    out.illustration("stars.png", stars.gallery(frames))
