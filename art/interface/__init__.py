"""The fonts, buttons, icons, bars, panels and pop-ups."""

from . import buttons, fonts


def bake(out):
    fonts.bake(out)
    for module in (buttons,):
        out.pictures({f"{name}.png": picture for name, picture in module.pictures().items()})
