"""The fonts, buttons, icons, bars, panels and pop-ups."""

from . import bars, buttons, fonts, icons, panels, popups, shop


def bake(out):
    fonts.bake(out)
    for module in (bars, buttons, icons, panels, popups, shop):
        out.pictures({f"{name}.png": picture for name, picture in module.pictures().items()})
