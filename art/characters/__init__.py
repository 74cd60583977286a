"""The people of the game: stars and their wardrobe, fans, reporters and the assistant."""

from kit.output import render_all

from . import avatar, catalogue, concert, crowd, portraits, stars, wardrobe


def bake(out):
    catalogue.bake(out)
    frames, fans = render_all(avatar.frames()), crowd.fans()
    out.sheet("tp_clothes", frames, width=2048)
    out.sheet("fan", fans)
    out.sheet("pap_reporters", crowd.reporters())
    out.pictures(portraits.pictures() | wardrobe.pictures() | concert.pictures(fans))
    out.illustration("stars.png", stars.gallery(frames))
