"""The game's rule tables. Each is a text table in this folder, with its columns explained at its top."""

from kit.output import listing

from . import objectives, table


def themes(genres):
    """Every theme with its scores in the order of the genres."""
    return [
        {"Title": row["Title"], "TitleFr": row["TitleFr"], "Scores": listing(row[genre["en"]] for genre in genres)}
        for row in table.read("themes")
    ]


def bake(out):
    genres = table.read("genres")
    out.plist("FameLevels.plist", listing(table.read("fame_levels")))
    out.plist("SongGenres.plist", listing(genres))
    out.plist("SongThemes.plist", listing(themes(genres)))
    out.plist("GameHints.plist", listing(table.read("hints")))
    out.plist("CountryCodes.plist", listing(table.read("countries")))
    out.plist("Objectives.plist", objectives.sections())
