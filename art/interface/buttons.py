"""Buttons that carry a caption or a plain sign."""

from kit.palette import BLUE, GREEN, RED
from kit.svg import Picture

from .surfaces import key, shadow, twinkle


def caption_button(colour, w=190, h=42):
    return Picture(
        w,
        h,
        shadow(3, 5, w - 6, h - 6.5, h / 3, 0.7),
        key(1.5, 2, w - 3, h - 5, colour, h / 3),
        twinkle(12, 10, 3.4, opacity=0.9),
    )


def pictures():
    return {
        "button_green": caption_button(GREEN),
        "button_blue": caption_button(BLUE),
        "button_red": caption_button(RED),
    }
