"""How the scores are written down. Each function gives Notes timed in eighths; a bar has eight.

A melody is notes between bar lines: `F#5:3` lasts three eighths, a bare `A4` one, `r` rests, `C4+E4` sound together.
A progression is chord names between bar lines; the chords of one bar share it equally.
A pattern has one character for each sixteenth, and repeats: `.` rests and `-` holds the note before.
"""

import re
from typing import NamedTuple

BAR = 8
STEP = 0.5
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1}
FORCE = {"X": 112, "x": 90, "o": 60}
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "7sus": (0, 5, 7, 10),
    "dim": (0, 3, 6, 9),
}
DRUMS = {
    "kick": 36,
    "rim": 37,
    "snare": 38,
    "clap": 39,
    "hat": 42,
    "pedal": 44,
    "low_tom": 43,
    "open_hat": 46,
    "mid_tom": 47,
    "crash": 49,
    "high_tom": 50,
    "ride": 51,
    "tambourine": 54,
    "high_bongo": 60,
    "low_bongo": 61,
    "conga": 63,
    "shaker": 70,
}


class Note(NamedTuple):
    start: float
    length: float
    pitch: int
    velocity: int


def pitch_class(name):
    return sum(SEMITONES[sign] for sign in name)


def pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def lowest_from(floor, note):
    """The same note in the octave that begins at floor."""
    return floor + (note - floor) % 12


def melody(text, octave=0, strum=0.0):
    """Long notes and notes on the beat are played a little harder. `strum` spreads the notes of a chord."""
    notes, time = [], 0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            names, _, length = word.partition(":")
            length = float(length or 1)
            velocity = 80 + 6 * (time % 2 == 0) + round(3 * min(length, 3))
            for n, name in enumerate([] if names == "r" else names.split("+")):
                notes.append(Note(time + n * strum, length * 0.95 - n * strum, pitch(name) + 12 * octave, velocity))
            time += length
        if "|" in text and time != number * BAR:
            raise ValueError(f"this bar does not hold {BAR} eighths: {bar}")
    return notes


def bars_in(progression):
    return progression.count("|") + 1


def chord_at(progression, time):
    """The root and the intervals of the chord that sounds at a time."""
    names = progression.split("|")[int(time // BAR) % bars_in(progression)].split()
    root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", names[int(time % BAR / BAR * len(names))]).groups()
    return pitch_class(root), CHORDS[kind]


def hits(pattern, bars):
    """Yields the start, length and character of each note of a pattern repeated over some bars."""
    steps, pattern = int(bars * BAR / STEP), pattern.replace(" ", "")
    for hit in re.finditer(r"[^.-]-*", (pattern * steps)[:steps]):
        yield hit.start() * STEP, len(hit[0]) * STEP * 0.92, hit[0][0]


def voicing(progression, time, floor):
    """The chord within one octave, so that each voice moves little from chord to chord."""
    root, intervals = chord_at(progression, time)
    notes = sorted(lowest_from(pitch(floor), root + interval) for interval in intervals)
    if notes[-1] - notes[-2] == 1:  # A semitone at the top of a chord sounds like a slip.
        notes.remove(notes[-1])
    return notes


def comping(progression, pattern, floor="G3", strum=0.0):
    """Chords in the rhythm of a pattern of X (hard), x and o (soft)."""
    return [
        Note(start + n * strum, length, note, FORCE[force] - 12)
        for start, length, force in hits(pattern, bars_in(progression))
        for n, note in enumerate(voicing(progression, start, floor))
    ]


def pads(progression, floor="C4"):
    """Each chord held until the next."""
    return [
        Note(time, BAR / len(bar.split()), note, 70)
        for number, bar in enumerate(progression.split("|"))
        for time in range(number * BAR, (number + 1) * BAR, BAR // len(bar.split()))
        for note in voicing(progression, time, floor)
    ]


def arpeggio(progression, pattern, floor="G3"):
    """Broken chords: the pattern's digits count the chord's notes upwards from 0."""
    notes = []
    for start, length, digit in hits(pattern, bars_in(progression)):
        chord = voicing(progression, start, floor)
        octave, n = divmod(int(digit), len(chord))
        notes.append(Note(start, length, chord[n] + 12 * octave, 84 if start % 2 == 0 else 72))
    return notes


def bass_line(progression, pattern):
    """The pattern plays the chord's 1, 3, 5 and 8; > is the semitone that leads up to the next root."""
    notes = []
    for start, length, degree in hits(pattern, bars_in(progression)):
        root, intervals = chord_at(progression, start + 2 if degree == ">" else start)
        interval = {"1": 0, "3": intervals[1], "5": intervals[2], "8": 12, ">": -1}[degree]
        notes.append(Note(start, length, lowest_from(pitch("F1"), root) + interval, 100 if degree == "1" else 86))
    return notes


def beat(bars, **patterns):
    """A pattern of X, x and o for each of some DRUMS."""
    return [
        Note(start, length, DRUMS[drum], FORCE[force])
        for drum, pattern in patterns.items()
        for start, length, force in hits(pattern, bars)
    ]


def with_fill(groove, bars, **patterns):
    """A groove whose last half bar gives way to a fill."""
    start = (bars - 0.5) * BAR
    return [note for note in groove if note.start < start] + delayed(beat(0.5, **patterns), start)


def delayed(notes, eighths):
    return [note._replace(start=note.start + eighths) for note in notes]
