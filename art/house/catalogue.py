"""What the shop sells for the house: one table for each map layer, and the expansions.

An item's place in its table is its catalogue index, which saved houses refer to: add at the end, never reorder.
Levels are counted as the player sees them, from 1.
"""

from dataclasses import dataclass
from enum import IntEnum

from kit.output import listing

from .practices import PRACTICES


class Tab(IntEnum):
    INSTRUMENTS, FURNITURE, ORNAMENTS, POSTERS, DOORS, WINDOWS, WALLS, FLOORS = range(8)


class Group(IntEnum):
    """What objectives ask for. Buying or selling counts an item's first group; owning and practising count all."""

    FLOOR, WALL, DOOR, WINDOW, POSTER, TABLE, SEAT, PLANT, LAMP, SHELF = range(1, 11)
    SOUND_SYSTEM, ENTERTAINMENT, PET, ORNAMENT, TROPHY, LAPTOP, BOX, RUBBISH, APPLIANCE = range(11, 20)
    INSTRUMENT, GUITAR, KEYS, PERCUSSION, STRINGS = range(50, 55)
    ACOUSTIC_GUITAR, KEYBOARD, MICROPHONE, DRUMS, BASS_GUITAR, DECKS, SYNTHESIZER = range(101, 108)
    SAXOPHONE, PIANO, DOUBLE_BASS, BONGOS, ELECTRIC_GUITAR, VIOLIN = range(108, 114)


@dataclass(frozen=True)
class Item:
    name: str
    tab: Tab
    groups: tuple
    level: int
    coins: int = 0
    dollars: int = 0
    tinted: bool = False
    hidden: bool = False
    top: int | None = None  # the height in points at which other things stand on it

    @property
    def key(self):
        """The name of the function that draws it."""
        return self.name.lower().replace(" ", "_")

    def record(self):
        on_wall = self.tab in (Tab.POSTERS, Tab.DOORS, Tab.WINDOWS)
        values = {
            "name": self.name,
            "type": self.tab,
            "typeGroups": " ".join(str(int(group)) for group in self.groups),
            "isUppable": self.tab == Tab.ORNAMENTS,
            "isDownable": not on_wall,
            "isTableLike": self.top is not None,
            "isWindowLike": on_wall,
            "tableHeight": self.top or 0,
            "buyCoins": self.coins,
            "buyDollars": self.dollars,
            "multiColour": self.tinted,
            "rotatable": self.tab <= Tab.ORNAMENTS,
            "level": self.level,
            "shopIgnore": self.hidden,
        }
        practices = [as_text(practice) for practice in PRACTICES.get(self.name, [])]
        return as_text(values) | {"interactions": listing(practices)}


def as_text(values):
    return {key: value if isinstance(value, str) else str(int(value)) for key, value in values.items()}


def floor(name, level, **details):
    return Item(name, Tab.FLOORS, (Group.FLOOR,), level, **details)


def wall(name, level, **details):
    """A wall is a table of no height: that is what lets a window be moved along it."""
    return Item(name, Tab.WALLS, (Group.WALL,), level, top=0, **details)


def door(name, level, **details):
    return Item(name, Tab.DOORS, (Group.DOOR,), level, **details)


def window(name, level, **details):
    return Item(name, Tab.WINDOWS, (Group.WINDOW,), level, **details)


def poster(name, level, **details):
    return Item(name, Tab.POSTERS, (Group.POSTER,), level, **details)


def furniture(name, group, level, **details):
    return Item(name, Tab.FURNITURE, (group,), level, **details)


def ornament(name, group, level, **details):
    return Item(name, Tab.ORNAMENTS, (group,), level, **details)


def instrument(name, level, *families, **details):
    own_group = Group[name.upper().replace(" ", "_")]
    return Item(name, Tab.INSTRUMENTS, (own_group, Group.INSTRUMENT, *families), level, **details)


FLOORS = [
    floor("Carpet", 1, coins=10, tinted=True),
    floor("Oak Boards", 1, coins=5),
    floor("Diner Tiles", 4, coins=25),
    floor("Marble", 14, coins=120),
    floor("Dance Floor", 23, coins=350),
]

WALLS = [
    wall("Fresh Paint", 1, coins=10, tinted=True),
    wall("Mint Stripes", 1, coins=5),
    wall("Loft Brick", 2, coins=20),
    wall("Polka Dots", 3, coins=30, tinted=True),
    wall("Wood Panelling", 6, coins=60),
    wall("Cherry Blossom", 8, coins=90),
    wall("Metro Tiles", 11, coins=130, tinted=True),
    wall("Acoustic Foam", 13, coins=180),
    wall("Graffiti", 16, coins=260),
    wall("Starry Night", 19, dollars=1),
    wall("Neon Waves", 25, coins=700),
    wall("Golden Fans", 30, dollars=2),
]

FITTINGS = [
    window("Curtained Window", 1, coins=40),
    door("Panel Door", 1, coins=30),
    poster("Star Poster", 1, coins=15),
    window("Porthole", 5, coins=140),
    poster("Gig Poster", 3, coins=60),
    window("Window with Blind", 9, coins=420),
    door("Stage Door", 7, dollars=3),
    poster("Wall Clock", 6, coins=160),
    poster("Gold Record", 12, coins=900),
    window("Stained Glass", 18, dollars=8),
    door("Padded Door", 15, coins=1300),
    poster("Neon Note", 21, coins=2400),
    window("Skyline Window", 26, coins=4200),
    door("Private Lift", 31, coins=9000),
]

TABLES = [
    furniture("Coffee Table", Group.TABLE, 1, coins=35, top=15),
    furniture("Side Table", Group.TABLE, 2, coins=55, top=22, tinted=True),
    furniture("Chest of Drawers", Group.SHELF, 4, coins=120, top=26),
    furniture("Diner Table", Group.TABLE, 7, coins=260, top=25),
    furniture("Cardboard Box", Group.BOX, 1, coins=6, top=20),
    furniture("Rubbish", Group.RUBBISH, 1, coins=5, hidden=True),
    furniture("Record Cabinet", Group.SHELF, 10, coins=560, top=24),
    furniture("Guitar Amp", Group.SOUND_SYSTEM, 5, coins=220, top=29),
    furniture("Studio Desk", Group.TABLE, 1, coins=300, top=26, hidden=True),
    furniture("Flight Case", Group.TABLE, 13, coins=950, top=24),
    furniture("Mini Fridge", Group.APPLIANCE, 17, coins=1600, top=32),
    furniture("Marble Pedestal", Group.TABLE, 27, coins=4800, top=31),
]

INSTRUMENTS = [
    instrument("Acoustic Guitar", 1, Group.GUITAR, coins=120),
    instrument("Keyboard", 2, Group.KEYS, coins=200),
    instrument("Microphone", 1, coins=5),
    instrument("Drums", 5, Group.PERCUSSION, coins=400),
    instrument("Bass Guitar", 7, Group.GUITAR, coins=650),
    instrument("Decks", 11, coins=1400),
    instrument("Synthesizer", 14, Group.KEYS, dollars=12),
    instrument("Saxophone", 16, coins=3000),
    instrument("Piano", 20, Group.KEYS, coins=5500),
    instrument("Double Bass", 24, Group.STRINGS, coins=8000),
    instrument("Bongos", 4, Group.PERCUSSION, coins=280),
    instrument("Electric Guitar", 9, Group.GUITAR, coins=950),
    instrument("Violin", 28, Group.STRINGS, dollars=20),
]

FURNITURE = [
    furniture("Beanbag", Group.SEAT, 1, coins=45, tinted=True),
    furniture("Armchair", Group.SEAT, 3, coins=110, tinted=True),
    furniture("Potted Palm", Group.PLANT, 1, coins=30),
    furniture("Floor Lamp", Group.LAMP, 2, coins=70),
    furniture("Sofa", Group.SEAT, 5, coins=240),
    furniture("Bookcase", Group.SHELF, 6, coins=300),
    furniture("Television", Group.ENTERTAINMENT, 8, dollars=4),
    furniture("Speaker Tower", Group.SOUND_SYSTEM, 12, coins=850),
    furniture("Aquarium", Group.PET, 18, coins=2000),
    furniture("Arcade Cabinet", Group.ENTERTAINMENT, 22, dollars=14),
    furniture("Jukebox", Group.SOUND_SYSTEM, 25, coins=5200),
    furniture("Throne", Group.SEAT, 32, dollars=25),
]

ORNAMENTS = [
    ornament("Cactus", Group.PLANT, 1, coins=12),
    ornament("Table Lamp", Group.LAMP, 2, coins=40, tinted=True),
    ornament("Tulips", Group.PLANT, 3, coins=50),
    ornament("Laptop", Group.LAPTOP, 3, coins=250),
    ornament("Boombox", Group.SOUND_SYSTEM, 4, dollars=1),
    ornament("Lava Lamp", Group.LAMP, 2, dollars=2),
    ornament("Goldfish Bowl", Group.PET, 8, coins=320),
    ornament("Gramophone", Group.SOUND_SYSTEM, 15, coins=1200),
    ornament("Ginger Cat", Group.PET, 10, dollars=6),
    ornament("Party Cake", Group.ORNAMENT, 19, coins=1700),
    ornament("Mirror Ball", Group.ORNAMENT, 23, dollars=10),
    ornament("Star Trophy", Group.TROPHY, 29, coins=7500),
]

LAYERS = [FLOORS, WALLS, FITTINGS, TABLES, INSTRUMENTS, FURNITURE, ORNAMENTS]

EXPANSIONS = [
    # name, size, level, coins
    ("Roomy Flat", 7, 4, 600),
    ("Loft", 8, 9, 2500),
    ("Penthouse", 9, 15, 8000),
    ("Sky Palace", 10, 22, 20000),
]


def bake(out):
    for layer, items in enumerate(LAYERS):
        out.plist(f"HouseItems_{layer}.plist", listing(item.record() for item in items))
    expansions = (
        as_text({"name": name, "size": size, "level": level, "buyCoins": coins, "buyDollars": 0})
        for name, size, level, coins in EXPANSIONS
    )
    out.plist("ExpansionItems.plist", listing(expansions))
