"""Reads the tables of this folder: a row of headings, then rows, with bars between the cells."""

from pathlib import Path


def read(name):
    """The rows of name.txt as dictionaries from heading to text. Blank lines and # comments are skipped."""
    lines = (Path(__file__).parent / f"{name}.txt").read_text(encoding="utf-8").splitlines()
    headings, *rows = ([cell.strip() for cell in line.split("|")] for line in lines if line and line[0] != "#")
    for row in rows:
        if len(row) != len(headings):
            raise ValueError(f"{name}.txt: {len(headings)} cells expected in {' | '.join(row)}")
    return [dict(zip(headings, row)) for row in rows]
