"""Dresses stars from the sheet's frames the way the game does, for the documentation."""

import random

from PIL import Image, ImageChops

from kit.output import contact_sheet
from kit.svg import PIXELS_PER_POINT

from . import catalogue

SKIN_TINTS = "#fafafa #e1ada4 #efd6bd #e2b98f #e3c27c #cc8443 #a56638 #854f2c #5f3321 #411706".split()
CLOTH_TINTS = "#ffffff #3c3c3c #c81919 #e39c21 #fff227 #6bda27 #19dac6 #2b66df #a921d5 #ed27d8".split()
HAIR_TINTS = "#faf09f #4e3316 #f17b13 #fffeca #6d3e15 #220600 #862763 #6fba2d #ca1414 #2999d3".split()
STEMS = dict(zip(("shoe", "bottom", "hair", "top", "eyes", "mouth", "head", "watch"), catalogue.LAYERS))
LEG_PLACES = {1: ((0, 0), (11, -5)), 2: ((0, 0), (-11, -5)), 3: ((-11, 5), (0, 0)), 4: ((11, 5), (0, 0))}
LIFTS_GLASSES = 21


def _layers(look, view):
    """Yields each frame's stem, its view and its place, from back to front."""
    skirt = catalogue.BOTTOMS[look["bottom"][0]].kind == "skirt"
    for n, spot in enumerate(LEG_PLACES[view]):
        clothed = not skirt or (view == 2 and n == 0)
        yield from ((stem, view, spot) for stem in ("leg", *["bottom"] * clothed, "shoe"))
    if skirt and view != 2:
        yield "bottom", view, (0, 0)
    yield from ((stem, view, (0, 18)) for stem in ("torso", "top", "watch"))
    yield "face", view, (0, 40)
    if view in (1, 4):
        yield "eyes", min(view, 2), (0, 40)
    yield "mouth", view, (0, 40)
    style = look["hair"][0]
    headwear = [("hair", view, (0, 40)), ("head", view, (0, 47 if style == LIFTS_GLASSES else 40))]
    yield from reversed(headwear) if catalogue.HAIR[style].kind == "hat" else headwear


def dress(images, skin, look, view):
    """`look` maps a frame stem to an item's number and its tint."""
    parts = {stem: (f"{stem}_{number}", tint) for stem, (number, tint) in look.items()}
    parts.update(face=("base_0", skin), leg=("base_1", skin), torso=("base_2", skin))
    star = Image.new("RGBA", (80 * PIXELS_PER_POINT, 124 * PIXELS_PER_POINT))
    for stem, side, (x, y) in _layers(look, view):
        if stem in parts:
            name, tint = parts[stem]
            image = images[f"{name}_{side}.png"]
            image = ImageChops.multiply(image, Image.new("RGBA", image.size, tint))
            star.alpha_composite(image, (x * PIXELS_PER_POINT, (130 - y) * PIXELS_PER_POINT - image.height))
    return star


def _random_look(dice):
    look, hair_tint = {}, dice.choice(HAIR_TINTS)
    for stem, items in STEMS.items():
        if stem in ("head", "watch") and dice.random() < 0.65:
            continue
        (number,) = dice.choices(range(len(items)), [0.4 if item.kind == "beard" else 1 for item in items])
        item = items[number]
        grows = item.kind == "beard" or (stem == "hair" and item.kind != "hat")
        look[stem] = number, hair_tint if grows else dice.choice(CLOTH_TINTS) if item.tinted else "#ffffff"
    return look


def gallery(images):
    """Two dozen random stars in their four views."""
    dice = random.Random(12)
    stars = [(dice.choice(SKIN_TINTS[1:]), _random_look(dice)) for _ in range(24)]
    return contact_sheet([dress(images, *star, view) for star in stars for view in (4, 1, 2, 3)], 12, gap=0)
