"""What each instrument plays when a practice begins, and the fanfare. They stay near F, the key of the house."""

import numpy as np

from .band import Patch, Player, Score
from .dsp import RATE, at_loudness, clock, faded, mix, samples, smooth, stereo
from .master import PHRASE, one_shot
from .notation import beat, melody

F_CHORD, B_FLAT_CHORD, C_CHORD = "F2+C3+F3+A3+C4+F4", "Bb2+F3+Bb3+D4+F4", "C3+E3+G3+C4+E4"

# Name: patch, tempo, notes.
SOLOS = {
    "acoustic_guitar": (
        Patch.STEEL_GUITAR,
        116,
        melody(f"{B_FLAT_CHORD}:2 {B_FLAT_CHORD} {C_CHORD}:2 {C_CHORD} {F_CHORD}:5", strum=0.05),
    ),
    "keyboard": (Patch.ELECTRIC_PIANO, 124, melody("Bb3+D4+F4:1.5 Bb3+D4+G4:1.5 C4+E4+A4 C5:.5 D5:.5 F3+A4+C5+F5:4")),
    "microphone": (Patch.VOICE, 104, melody("F4 A4 C5 D5:1.5 C5:.5 A4 C5:4")),
    "bass_guitar": (Patch.SLAP_BASS, 108, melody("D2 D3:.5 r:.5 D2:.5 F2 G2:.5 Ab2:.5 A2:.5 C3:.5 D3 C2:.5 D2:2")),
    "synthesizer": (
        Patch.SAW_LEAD,
        128,
        melody(" ".join(f"{n}:.5" for n in "D4 A4 D5 F5 Bb3 F4 Bb4 D5 C4 G4 C5 E5".split()) + " F4+C5+A5:3"),
    ),
    "saxophone": (Patch.TENOR_SAX, 96, melody("C4:.7 D4:.3 F4:.7 G#4:.3 A4:1.5 G4:.5 F4:.5 D4:.5 F4:3.5")),
    "piano": (
        Patch.PIANO,
        108,
        melody("F4:.5 A4:.5 C5:.5 F5:.5 A5 G5:.5 F5:.5 E5:.5 G5:.5 Bb5 A4+C5+F5+A5:4")
        + melody("F2+C3:4 C3+Bb3:2 F2+F3:4"),
    ),
    "double_bass_08": (Patch.DOUBLE_BASS, 150, melody("F2:2 A2:2 Bb2:1.3 B2:.7 C3:1.3 C2:.7 F2:4")),
    "electric_guitar": (
        Patch.DISTORTED_GUITAR,
        132,
        melody("D3+A3 D3+A3:.5 D3+A3:.5 C3+G3:1.5 Bb2+F3:1.5 C3+G3 A4:.5 C5:.5 D3+A3+D5:4"),
    ),
    "violin": (Patch.VIOLIN, 92, melody("C5 F5:1.5 G5:.5 A5:.5 G5:.5 F5:.5 E5:.5 F5:3")),
    "drums": (
        Patch.ROOM_KIT,
        116,
        beat(
            17 / 16,
            kick="X.....x.X.......X",
            snare="....X...xx.......",
            hat="x.x.x.x..........",
            high_tom="..........xx.....",
            mid_tom="............xx...",
            low_tom="..............xx.",
            crash="................X",
        ),
    ),
    "bongos": (Patch.KIT, 120, beat(17 / 16, high_bongo="X.oox.o.Xoxo..x..", low_bongo="..... x.x....xx.xX")),
}


def solo(patch, bpm, notes):
    return Score(bpm).section(1, {Player(patch): notes}).play()


def decks():
    """A chord on a record, pushed to and fro under the needle, over a drum machine."""
    record = solo(Patch.BRASS, 60, melody("F3+C4+F4+A4:4")).mean(axis=1)
    strokes = [0.3, 0.15, 0.15, 0.3, 0.1, 0.1, 0.1, 0.3]
    needle = np.concatenate([0.05 + 0.9 * span * np.sin(np.pi * clock(span) / span) ** 2 for span in strokes])
    speed = np.abs(np.gradient(needle)) * RATE
    scratch = np.interp(needle * RATE, np.arange(len(record)), record) * smooth(np.minimum(speed, 1), 0.004)
    drums = solo(Patch.MACHINE_KIT, 100, beat(13 / 16, kick="X.....x...x.X", clap="....X.......X", hat="x."))
    released = faded(record[: samples(0.4)], fall=0.2)
    return mix((0, stereo(at_loudness(mix((0, scratch), (1.8, released)), -18))), (0, drums))


def fanfare():
    parts = {
        Player(Patch.BRASS): melody("A3+C4:.5 C4+F4:.5 F4+A4:.5 F4+Bb4+D5:1.5 G4+C5+E5 A4+C5+F5:3.5"),
        Player(Patch.GLOCKENSPIEL, -6, 0.3): melody("r:4 F5:.3 A5:.3 C6:.3 F6:2"),
        Player(Patch.FINGERED_BASS, -7): melody("r:1.5 Bb1:1.5 C2 F2:3"),
        Player(Patch.KIT, -8): beat(9 / 16, snare="oox......", kick="...x..x.X", crash="........x"),
    }
    return Score(150).section(1, parts).play()


def brief(sound, seconds=3.4):
    return one_shot(faded(sound[: samples(seconds)], fall=0.7), PHRASE)


def sounds():
    for name, performance in SOLOS.items():
        yield f"practice_{name}.mp3", brief(solo(*performance))
    yield "practice_decks.mp3", brief(decks())
    yield "ff_complete.mp3", brief(fanfare(), 2.4)
