"""The game's colours. Lights lean to cream, shades to violet."""

INK = "#2b1b3d"
CREAM = "#fff6e0"
PINK = "#ff5c93"
GOLD = "#ffc23c"
TEAL = "#22c3b6"
VIOLET = "#8a5cf0"
GREEN = "#4cc760"
BLUE = "#3e9bf5"
RED = "#f0475a"
WHITE = "#ffffff"
DUSK = "#3d2a7a"


def channels(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def mix(a, b, amount):
    """The colour that lies `amount` of the way from a to b."""
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(channels(a), channels(b)))


def light(colour, amount=0.35):
    return mix(colour, CREAM, amount)


def shade(colour, amount=0.28):
    return mix(colour, DUSK, amount)


def grey(level):
    """A neutral tone, 0 black to 1 white, for whatever the game tints."""
    return mix("#000000", WHITE, level)
