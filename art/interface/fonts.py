"""The three bitmap fonts, baked from Dosis into the text .fnt format. Lengths here are pixels."""

import math
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageChops, ImageColor, ImageDraw, ImageFilter, ImageFont

from kit.output import pack
from kit.palette import CREAM, INK, WHITE

FACES = "/usr/share/fonts/opentype/dosis"
OVERSAMPLING = 4
MARGIN = 2

SPACES = {" ": 0.25, "\u00a0": 0.25, "\u202f": 0.16}  # Widths in ems; the face's own space is too thin to part words.
LATIN_1 = [chr(code) for code in (*range(0x21, 0x7F), *range(0xA1, 0x100))]
LETTERS = LATIN_1 + list("œŒŸ€…’‘“”–—•")
# The face's zero is dotted, and reads as an eight when small.
STAND_INS = {"0": "O", "\u00ad": "-"}
KERNED = [letter for letter in LETTERS if letter.isascii() and letter.isalpha() or letter in "àâçéèêôÉÀ.,'’"]


@dataclass(frozen=True)
class Font:
    """The screens place labels by their edges and count on lines much taller than the letters in them."""

    name: str
    weight: str
    size: int
    line_height: int
    colour: str
    tracking: float = 0
    outline: float = 0
    # Round the holes and bays of letters such as o, e, 3, 8.
    inner_outline: float = 0
    drop: float = 0
    # A light rim round dark letters, so that they also read on something dark.
    rim: float = 0
    # Drawn white and coloured by the game, so that a label can also be shown in another colour.
    tinted: bool = False

    def face(self):
        return ImageFont.truetype(f"{FACES}/Dosis-{self.weight}.otf", self.size * OVERSAMPLING)


FONTS = (
    Font("Coolvetica", "ExtraBold", 48, 100, WHITE, tracking=1.9, outline=2.25, inner_outline=0.75, drop=1.0),
    Font("black", "Bold", 45, 80, INK, tracking=0.3, rim=2),
    Font("black_small", "Bold", 25, 56, INK, tracking=0.1, tinted=True),
)


def advance(face, text):
    return face.getlength(text, features=["-liga", "-clig"]) / OVERSAMPLING


def draw_glyph(font, face, letter):
    """A letter's picture, and where its top left corner lies from the pen on the baseline."""
    size, pen = font.size * 3, font.size * 3 // 2

    def coverage(stroke, drops):
        mask = Image.new("L", (size * OVERSAMPLING,) * 2)
        for drop in drops:
            origin = (pen * OVERSAMPLING, (pen + drop) * OVERSAMPLING)
            ImageDraw.Draw(mask).text(origin, letter, 255, face, "ls", stroke_width=round(stroke * OVERSAMPLING))
        return mask.reduce(OVERSAMPLING)

    body = coverage(0, [0])
    alpha = ImageChops.lighter(body, coverage(font.outline, [0, font.drop]))
    if font.outline:
        # Tinted dark, a letter is the shape of its outline: a full outline would fill its holes and bays.
        rimmed = ImageChops.lighter(body, coverage(font.inner_outline, [0]))
        alpha = Image.composite(rimmed, alpha, gaps(body, math.ceil(font.outline + font.drop) + 1))
    if font.rim:
        alpha = ImageChops.lighter(body, coverage(font.rim, [0]))
    around = WHITE if font.tinted else CREAM if font.rim else INK
    image = Image.new("RGB", body.size, around)
    image.paste(WHITE if font.tinted else font.colour, mask=body)
    image.putalpha(alpha)
    left, top, right, bottom = alpha.getbbox()
    left, top = left - MARGIN, top - MARGIN
    return image.crop((left, top, right + MARGIN, bottom + MARGIN)), (left - pen, top - pen)


def disk(radius):
    span = range(-radius, radius + 1)
    return [(dx, dy) for dx in span for dy in span if dx * dx + dy * dy <= radius * radius]


def dilate(mask, radius):
    """The glyph's picture has room all round, so what rolls off one edge lands on empty pixels."""
    grown = np.zeros_like(mask)
    for dx, dy in disk(radius):
        grown |= np.roll(mask, (dy, dx), axis=(0, 1))
    return grown


def gaps(body, radius):
    """The holes and narrow bays of a letter, which an outline as wide as `radius` would fill."""
    solid = np.asarray(body) >= 128
    closed = ~dilate(~dilate(solid, radius), radius)
    return Image.fromarray(((closed & ~solid) * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(1))


def baseline(font, face):
    """Puts the middle of the line between the middles of the capitals and of the small letters."""
    capital, small = (-face.getbbox(letter, anchor="ls")[1] / OVERSAMPLING for letter in "Hx")
    return math.floor((font.line_height + (2 * capital + small) / 3 - font.drop) / 2)


def kerning(face):
    widths = {letter: advance(face, letter) for letter in KERNED}
    for first in KERNED:
        for second in KERNED:
            amount = int(advance(face, first + second) - widths[first] - widths[second])
            if amount:
                yield f"kerning first={ord(first)} second={ord(second)} amount={amount}"


def character(letter, corner, size, offset, step):
    return "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15".format(
        ord(letter), *corner, *size, *offset, round(step)
    )


def bake_font(out, font):
    face, page = font.face(), f"font_{font.name.lower()}.png"
    base = baseline(font, face)
    glyphs = {letter: draw_glyph(font, face, STAND_INS.get(letter, letter)) for letter in LETTERS}
    atlas, corners = pack({letter: image for letter, (image, _) in glyphs.items()}, 512)
    characters = [character(space, (0, 0), (0, 0), (0, 0), ems * font.size) for space, ems in SPACES.items()]
    for letter, (image, (left, top)) in glyphs.items():
        step = advance(face, STAND_INS.get(letter, letter)) + font.tracking
        offset = (left + round(font.tracking / 2), base + top)
        characters.append(character(letter, corners[letter], image.size, offset, step))
    pairs = list(kerning(face))
    colour = " colour={},{},{}".format(*ImageColor.getrgb(font.colour)) if font.tinted else ""
    lines = [
        f'info face="Dosis {font.weight}" size={font.size} unicode=1{colour}',
        f"common lineHeight={font.line_height} base={base} scaleW={atlas.width} scaleH={atlas.height} pages=1",
        f'page id=0 file="{page}"',
        f"chars count={len(characters)}",
        *characters,
        f"kernings count={len(pairs)}",
        *pairs,
    ]
    out.pictures({page: atlas})
    out.path(f"{font.name}.fnt").write_text("\n".join(lines) + "\n")


def bake(out):
    for font in FONTS:
        bake_font(out, font)
