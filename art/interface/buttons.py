"""Buttons that carry a caption or a plain sign."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, grey
from kit.svg import Picture, circle, path, place

from . import signs, things
from .surfaces import key, lit, round_key, shadow, twinkle, well
from .treasure import AMBER


# The bank writes plain white type on its green button, which the palette's green is too light to carry.
CAPTION_GREEN = "#28913f"


def caption_button(colour):
    """Leaves clear room at its ends, so that two buttons that a screen sets side by side stay apart."""
    return Picture(190, 42, shadow(9, 5, 172, 35.5, 14, 0.7), key(8, 2.5, 174, 36.5, colour, 14), twinkle(18, 10, 3.4))


def square_button(colour, sign):
    """Its key is centred, so that the game can turn it round."""
    return Picture(50, 44, key(6, 3.5, 38, 37, colour, 11, lip=2.5), place(sign, x=25, y=21))


def page_arrow(turn=0):
    """Round, on the tabs' square so that it keeps their pitch in a row of them. As a page arrow it stands over
    the edge of what it pages through, and a round key hides less of that than a square one."""
    return Picture(50, 44, round_key(25, 22, 16.5, BLUE), place(signs.arrow(turn), x=25, y=21, scale=0.92))


def round_button(size, colour, sign, scale=1):
    middle = size / 2
    return Picture(
        size, size, round_key(middle, middle, middle - 1.5, colour), place(sign, x=middle, y=middle - 0.8, scale=scale)
    )


def switch(on):
    knob, mark = (46, 18) if on else (14, 42)
    sign = path("M-5 0L-1.5 3.5L5-4", stroke=CREAM, width=2.6) if on else circle(0, 0, 4, None, stroke=CREAM, width=2.2)
    return Picture(
        60,
        28,
        well(2, 3, 56, 22, 11, GREEN if on else grey(0.62), outline=INK),
        place(sign, x=mark, y=14.5),
        circle(knob, 14, 12, lit(CREAM)),
        [path(f"M{knob + dx} 10V18", stroke=grey(0.68)) for dx in (-3, 0, 3)],
    )


def item_menu():
    """The row of buttons that opens over a piece of furniture."""
    faces = {
        "move": (BLUE, signs.four_ways(), 1),
        "interact": (PINK, things.beamed_quavers(CREAM), 0.88),
        "cancel": (RED, signs.barred_circle(), 1),
        "sell": (AMBER, things.price_tag(), 0.72),
        "fastforward": (VIOLET, signs.fast_forward(), 1),
        "rotate": (TEAL, signs.turn(), 1),
        "tick": (GREEN, signs.tick(), 1),
        "tick_2": (GREEN, signs.tick(), 1.1),
        "cross": (RED, signs.cross(), 1),
        "cross_2": (RED, signs.cross(), 1.1),
    }
    return {f"interaction_button_{name}": round_button(40, *face) for name, face in faces.items()}


def pictures():
    return {
        "button_green": caption_button(CAPTION_GREEN),
        "button_blue": caption_button(BLUE),
        "button_red": caption_button(RED),
        "star_get_button": Picture(180, 26, key(8, 1.5, 164, 23.5, PINK, 10, lip=2)),
        # The price is written low on this picture, which also sets the pitch of its column.
        "pack_button": Picture(84, 37.5, key(6, 12.5, 72, 24.2, GREEN, 9, lip=2)),
        "shop_icon_cross": square_button(RED, signs.cross()),
        "shop_icon_tick": square_button(GREEN, signs.tick()),
        "shop_icon_back": page_arrow(),
        "help_icon_forward": page_arrow(180),
        "friends_icon_add": square_button(GREEN, signs.plus()),
        "friends_button_back": round_button(42, BLUE, signs.arrow(), 1.05),
        "parent_icon": round_button(44, TEAL, things.family(), 0.74),
        "arrow_up": round_button(36, BLUE, signs.arrow(90), 0.9),
        "arrow_down": round_button(36, BLUE, signs.arrow(-90), 0.9),
        "shop_rotate_cw": round_button(34, GOLD, signs.turn(), 0.85),
        "shop_rotate_acw": round_button(34, GOLD, place(signs.turn(), flip=True), 0.85),
        "hud_icon_settings": round_button(34, VIOLET, signs.gear(), 0.88),
        "hud_icon_help": round_button(34, VIOLET, signs.question(), 0.88),
        "hud_icon_camera": round_button(34, VIOLET, things.camera(), 0.6),
        "hud_plus": round_button(20, GREEN, signs.plus(), 0.52),
        "friend_accept_all": round_button(30, TEAL, signs.double_tick(), 0.75),
        "switch_on": switch(True),
        "switch_off": switch(False),
        **item_menu(),
    }
