"""Wordless voices for fans and reporters: a buzz, shaped by the resonances of a moving mouth.

A line is syllables such as `wau:40:0,7,2`: its sounds, its length in hundredths of a second, and the pitches it
slides through, in semitones above the speaker's own. `_:10` is a pause.
"""

from typing import NamedTuple

import numpy as np

from .dsp import RATE, band_pass, clock, faded, low_pass, noise, phase, reverberated, samples, seeded, smooth
from .master import VOICE, one_shot

# Sound: the first three resonances of a man's mouth in hertz, then how much voice and how much breath it has.
VOWELS = {
    "a": (760, 1250, 2600, 1, 0.06),
    "e": (540, 1850, 2550, 1, 0.05),
    "i": (310, 2200, 2950, 0.8, 0.03),
    "o": (500, 860, 2500, 1, 0.04),
    "u": (330, 800, 2350, 0.8, 0.03),
    "@": (610, 1220, 2500, 0.9, 0.07),
}
CONSONANTS = {
    "m": (250, 1000, 2200, 0.35, 0),
    "n": (260, 1500, 2600, 0.35, 0),
    "l": (350, 1150, 2800, 0.55, 0.01),
    "w": (300, 620, 2250, 0.45, 0.01),
    "y": (270, 2250, 3000, 0.5, 0.02),
    "b": (200, 800, 2200, 0.05, 0),
    "d": (220, 1700, 2650, 0.05, 0.03),
    "h": (600, 1400, 2550, 0, 0.3),
    "_": (500, 1500, 2500, 0, 0),
}
CONSONANT_SECONDS = 0.055
UPPER_RESONANCES = (3500, 4400)
BANDWIDTHS = (90, 110, 160, 250, 300)
CONTROL_STEP = 64  # Samples between two looks at the mouth.


class Speaker(NamedTuple):
    pitch: float
    brightness: float  # A smaller mouth has higher resonances.


SPEAKERS = {"Male": Speaker(125, 1.0), "Female": Speaker(225, 1.17)}

LINES = {
    # A fan begs for a gift.
    "Treat": ["wu:20:6,11 hu:45:15,16,11", "hei:28:9,12,9 _:5 hei:36:11,14,8", "yei:60:5,12,13,12,8"],
    # Pleased: a swell that falls at the end.
    "Positive": [
        "@:14:0,0 ha:42:8,9,2",
        "yea:55:4,11,9,2",
        "u:18:4,7 la:16:5,5 la:40:9,8,2",
        "m:20:0,1 _:4 hm:40:7,8,3",
        "wau:60:3,10,12,6,2",
    ],
    # Asking: level, then rising.
    "Question": [
        "hm:50:0,-1,2,9",
        "ba:15:2,2 da:14:1,0 bi:36:1,5,10",
        "o:24:3,1 _:5 ye:38:0,3,10",
        "me:15:3,3 na:14:2,1 lo:14:0,0 wa:34:0,4,9",
        "du:16:2,3 ba:15:1,0 nei:40:-1,3,11",
    ],
    # Laughing: short breaths that tumble down.
    "Joke": [
        "ha:15:10,9 ha:14:9,7 ha:14:7,5 ha:15:5,3 ha:24:3,0",
        "hi:12:12,13 hi:12:13,12 hi:12:12,10 hi:12:10,9 hi:20:9,6",
        "o:14:3,6 ho:18:8,6 ho:18:6,3 ho:28:4,-1",
        "he:14:6,5 he:14:5,4 _:10 he:13:8,7 he:22:6,2",
        "ba:30:7,12,11 ha:14:10,8 ha:14:8,6 ha:14:6,4 h@:26:3,-1",
    ],
}
PUZZLED = "h@:32:-1,-1,2,8"


def gestures(line):
    """The pitch and the five figures of VOWELS at every sample of a line, before smoothing."""
    pitches, mouths = [], []
    for syllable in f"_:3 {line} _:6".split():
        letters, hundredths, *tune = syllable.split(":")
        length, tune = samples(int(hundredths) / 100), [float(n) for n in "".join(tune).split(",") if n]
        pitches.append(
            np.interp(np.linspace(0, len(tune) - 1, length), range(len(tune)), tune)
            if tune
            else np.full(length, np.nan)
        )
        onset = samples(CONSONANT_SECONDS) if len(letters) > 1 and letters[0] in CONSONANTS else 0
        held = np.array([(VOWELS | CONSONANTS)[letter] for letter in letters[bool(onset) :]])
        glide = np.linspace(-0.5, len(held) - 0.7, length - onset)
        mouths.append(np.tile(CONSONANTS.get(letters[0], held[0]), (onset, 1)))
        mouths.append(np.column_stack([np.interp(glide, range(len(held)), figures) for figures in held.T]))
    pitch = np.concatenate(pitches)
    sounded = np.flatnonzero(~np.isnan(pitch))
    return np.interp(np.arange(len(pitch)), sounded, pitch[sounded]), np.concatenate(mouths).T


def buzz(pitch, resonances):
    """Harmonics of a gliding pitch, each as strong as the mouth lets it through. Its power is steady."""
    looks = np.arange(0, len(pitch), CONTROL_STEP)
    harmonics = np.arange(1, int(5500 / pitch.min()))
    frequencies = np.outer(harmonics, pitch[looks])
    strengths = (frequencies < 6000) / harmonics[:, None] ** 0.9
    for centre, width in zip(resonances, BANDWIDTHS):
        strengths = strengths * np.abs(low_pass(centre[looks], centre[looks] / (width + pitch[looks] / 5))(frequencies))
    strengths /= np.sqrt((strengths**2).sum(axis=0))
    angle, everywhere = phase(pitch), np.arange(len(pitch))
    return sum(
        np.interp(everywhere, looks, row) * np.sin(n * angle + 0.15 * n**2) for n, row in zip(harmonics, strengths)
    )


def speak(rng, speaker, line):
    semitones, (*resonances, voice, breath) = gestures(line)
    seconds = len(voice) / RATE
    waver = 0.12 * noise(rng, seconds, low_pass(25)) + 0.12 * np.sin(2 * np.pi * 5.5 * clock(seconds))
    pitch = speaker.pitch * 2 ** ((smooth(semitones, 0.04) + waver) / 12)
    resonances += [np.full(len(voice), centre) for centre in UPPER_RESONANCES]
    resonances = [smooth(centre, 0.05) * speaker.brightness for centre in resonances]
    air = noise(rng, seconds, lambda f: sum(band_pass(np.median(centre), 6)(f) for centre in resonances[:4]))
    effort = (1 + 0.05 * noise(rng, seconds, low_pass(60))) * np.linspace(1, 0.7, len(voice))
    return faded(
        effort * (buzz(pitch, resonances) * smooth(smooth(voice, 0.025), 0.02) + 0.6 * air * smooth(breath, 0.03))
    )


def clip(name, speaker, line):
    return name, one_shot(reverberated(speak(seeded(name), speaker, line), 0.35, 0.14), VOICE)


def sounds():
    for gender, speaker in SPEAKERS.items():
        yield clip(f"{gender.lower()}_huh_one.mp3", speaker, PUZZLED)
        for mood, lines in LINES.items():
            for number, line in enumerate(lines, 1):
                yield clip(f"{gender} {mood} 0{number}.mp3", speaker, line)
