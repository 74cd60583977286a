"""Turns the goals of objectives.txt into the game's numbered rules, and refuses one that could not be met."""

from house.catalogue import LAYERS, Group
from house.practices import PRACTICES
from kit.output import listing

from . import table

SECTIONS = ("shop", "instrument", "profile", "room", "style", "poster", "friends")
CLOTHING_LAYERS = ("SHOES", "BOTTOMS", "HAIR", "TOPS", "EYES", "LIPS", "GLASSES", "WATCHES")
SALES_AWARDS = ("gold", "platinum", "multi-platinum", "any")
COUNTED_GOALS = ("furniture", "clothes", "posters", "friends")
FOR_SALE = {item.name: item for layer in LAYERS for item in layer if not item.hidden}


def group(name, level):
    """The number of an item group, of which the shop must sell something by this level."""
    if not any(Group[name] in item.groups and item.level <= level for item in FOR_SALE.values()):
        raise ValueError(f"the shop sells no {name} at level {level}")
    return Group[name].value


def practice(name, level):
    """A practice's name and its item's group; this level must allow both."""
    longest = int(table.read("fame_levels")[level - 1]["maxTime"])
    for item, practices in PRACTICES.items():
        if any(each["name"] == name and each["durationMins"] <= longest for each in practices):
            return name, group(FOR_SALE[item].groups[0].name, level)
    raise ValueError(f"no practice {name} is allowed at level {level}")


def clothing_layers(names):
    return " ".join(str(CLOTHING_LAYERS.index(name)) for name in names.split())


# From a goal's first word to its section, and to its parameters given the rest of the goal and the level.
GOALS = {
    "buy": ("shop", lambda name, level: (0, group(name, level))),
    "unpack": ("shop", lambda name, level: (1, group(name, level))),
    "sell": ("shop", lambda name, level: (2, group(name, level))),
    "furniture": ("shop", lambda count, _: (3, count)),
    "practise": ("instrument", lambda name, level: (0, *practice(name, level))),
    "instrument": ("instrument", lambda name, level: (1, group(name, level))),
    "record": ("instrument", lambda award, _: (2, SALES_AWARDS.index(award))),
    "chart": ("instrument", lambda position, _: (3, position)),
    "band": ("instrument", lambda friends, _: (4, friends)),
    "email": ("profile", lambda *_: (0,)),
    "social": ("profile", lambda *_: (1,)),
    "view": ("profile", lambda whose, _: ({"own": 3, "friend": 4}[whose],)),
    "expand": ("room", lambda size, _: (size,)),
    "wear": ("style", lambda names, _: (0, clothing_layers(names))),
    "clothes": ("style", lambda count, _: (1, count)),
    "posters": ("poster", lambda count, _: (0, count)),
    "reclaim": ("poster", lambda *_: (1,)),
    "jam": ("friends", lambda whom, _: (0, {"first": 0, "other": 1}[whom])),
    "friends": ("friends", lambda count, _: (1, count)),
}


def posters_already_up(row, rows):
    """Where a poster count starts: at what the objective before it asked for."""
    verb, _, count = rows[row["after"]]["goal"].partition(" ") if row["after"] else ("", "", "")
    return count if verb == "posters" else 0


def entry(row, rows):
    """The section of one objective and its record."""
    level = int(row["level"])
    if row["after"] not in rows and (row["after"] or level > 1):
        raise ValueError(f"objective {row['id']} must follow another, or start at level 1")
    verb, _, argument = row["goal"].partition(" ")
    section, parameters = GOALS[verb]
    params = parameters(argument, level) + ((posters_already_up(row, rows),) if verb == "posters" else ())
    return section, {
        "objectiveID": row["id"],
        "description": row["en"],
        "descriptionFr": row["fr"],
        "params": listing(map(str, params)),
        "depID": row["after"] or "-1",
        "depLevel": str(level - 1),
        "reward": f"{row['cash']} {row['coins']} {row['fame']}",
        "showCount": str(int(verb in COUNTED_GOALS and int(argument) > 1)),
    }


def sections():
    """The root of Objectives.plist. An objective may only follow one above it, so no chain can close on itself."""
    rows, records = {}, {section: [] for section in SECTIONS}
    for row in table.read("objectives"):
        if row["id"] in rows:
            raise ValueError(f"objective {row['id']} is defined twice")
        section, record = entry(row, rows)
        records[section].append(record)
        rows[row["id"]] = row
    return {section: listing(entries) for section, entries in records.items()}
