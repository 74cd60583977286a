r"""Every text that the player reads, in English and French, from the .txt files of this folder.

An entry is a key with one indented line for each language:

    Menu_Dock_Shop
        en  Shop
        fr  Boutique

Write \n for a line break, and put double quotes around a text that begins or ends with a space. Lines that begin
with # are comments; they show with <angle brackets> what the game joins a fragment to.
"""

import re
from pathlib import Path

LANGUAGES = ["en", "fr"]
FIELD_SEPARATOR = "#"
ROW_SEPARATOR = "\r"


def unescape(text):
    return re.sub(r'^"(.*)"$', r"\1", text).replace(r"\n", "\n")


# French sets a space before these marks, and a letter right before one is a missing space. A digit is not, as the
# colon of 02:05 shows.
UNSPACED_MARK = re.compile(r"[^\W\d_](?=[!?:;])")


def check_typography(name, key, french):
    """Refuses French that the typography of the game would not set: a mark that clings to its word, a double space."""
    if "  " in french:
        raise ValueError(f"{name}: {key} has a double space in French")
    if mark := UNSPACED_MARK.search(french):
        raise ValueError(f'{name}: {key} needs a space before "{french[mark.end()]}" in French')


def bind_spaces(text):
    """Keeps a wrapped line from breaking before French punctuation, inside a number such as 1 000, between a
    number and what it counts or the word before one that ends a sentence, or inside the name of a currency."""
    return re.sub(
        r"(?<=\w) (?=[!?:;])|(?<=\d) (?=\d{3})|(?<=\d) (?=[^\W\d])|(?<=\w) (?=\d+(?: ?[.!?]|$)(?:\s|$))|(?<=Vuri) (?=C)",
        "\N{NO-BREAK SPACE}",
        text,
    )


def entries(path):
    """Yields each key of a file with its (language, text) pairs."""
    source = re.sub(r"(?m)^#.*\n", "", path.read_text(encoding="utf-8")).strip()
    for block in re.split(r"\n+(?=\S)", source):
        key, *lines = block.strip().split("\n")
        pairs = (line.strip().partition(" ") for line in lines)
        yield key.strip(), [(language, unescape(text.strip())) for language, _, text in pairs]


def read_table(paths):
    """{key: texts in the order of LANGUAGES}. Refuses whatever the game would show wrongly or not at all."""
    table = {}
    for path in paths:
        for key, pairs in entries(path):
            if key in table:
                raise ValueError(f"{path.name}: {key} is defined twice")
            if [language for language, text in pairs if text] != LANGUAGES:
                raise ValueError(f"{path.name}: {key} needs one text for each of {', '.join(LANGUAGES)}, in that order")
            table[key] = [text for _, text in pairs]
            check_typography(path.name, key, table[key][LANGUAGES.index("fr")])
            if any(FIELD_SEPARATOR in text for text in table[key]):
                raise ValueError(f"{path.name}: {key} holds a {FIELD_SEPARATOR}, which the table cannot express")
    return table


def bake(out):
    table = read_table(sorted(Path(__file__).parent.glob("*.txt")))
    rows = (FIELD_SEPARATOR.join([key, *map(bind_spaces, texts)]) for key, texts in table.items())
    out.path("LocalisedStrings.csv").write_bytes(ROW_SEPARATOR.join(rows).encode())
