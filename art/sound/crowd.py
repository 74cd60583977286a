"""The audience: heard through the wall from backstage, and face to face on the way to the stage."""

import numpy as np

from .dsp import RATE, at_loudness, curve, faded, filtered, folded, low_pass, mix, reverberated, scaled, seeded, stereo
from .effects import burst, glide
from .master import MUSIC, levelled
from .music import name_in_lights
from .voices import Speaker, speak

CHEERS = ("wu:110:8,15,16,15,10", "yea:130:7,12,12,11,6", "wo:90:6,11,12,7", "hei:70:9,13,8", "a:150:9,12,13,12,8")


def stranger(rng):
    size = rng.uniform()
    return Speaker(105 + 140 * size, 0.95 + 0.27 * size)


def chatter(rng):
    syllables = (
        f"{rng.choice(list('mnlwybdh'))}{rng.choice(list('aeiou@'))}:{rng.integers(11, 26)}:{rng.integers(-2, 6)}"
        for _ in range(rng.integers(5, 10))
    )
    return speak(rng, stranger(rng), " ".join(syllables))


def cheer(rng):
    return faded(speak(rng, stranger(rng), rng.choice(CHEERS)), 0.15, 0.4)


def clap(rng):
    return burst(rng, rng.uniform(0.025, 0.05), rng.uniform(900, 2600), 2)


def whistle(rng):
    top = rng.uniform(2200, 3000)
    return faded(glide(0.7, 0.7 * top, top, top, 1.03 * top, 0.75 * top), 0.08, 0.2)


def throng(rng, make, times, lufs):
    """A few dozen takes of one sound, scattered in time, across the hall and into its depth."""
    takes = [make(rng) for _ in range(min(len(times), 40))]
    events = [(at, takes[rng.integers(len(takes))]) for at in times]
    hall = np.zeros((int((max(times) + 3) * RATE), 2))
    for at, take in events:
        start = int(at * RATE)
        hall[start : start + len(take)] += stereo(take * rng.uniform(0.3, 1) ** 2, rng.uniform(-0.9, 0.9))
    return at_loudness(hall, lufs)


def backstage():
    """The support act thuds through the title tune, and the hall chatters and cheers at each of its sections."""
    rng, score = seeded("backstage"), name_in_lights()
    seconds = score.duration
    surges = np.array([16, 24, 40, 56, 70])
    hall = mix(
        (0, at_loudness(filtered(score.play(), low_pass(330)), -22)),
        (0, throng(rng, chatter, rng.uniform(0, seconds, 1800), -22)),
        (
            0,
            throng(rng, cheer, np.append(rng.uniform(0, seconds, 60), surges.repeat(25) + rng.gamma(2, 0.6, 125)), -24),
        ),
        (0, throng(rng, clap, surges.repeat(400) + rng.gamma(3, 0.8, 2000), -27)),
        (0, throng(rng, whistle, rng.uniform(0, seconds, 12), -36)),
    )
    return folded(reverberated(filtered(hall, low_pass(2800)), 2.2, 1.1), seconds)


def entrance(seconds=14):
    """The door opens: the applause swells and brightens. It sinks again at the end, for the game repeats it."""
    rng = seeded("entrance")
    hall = mix(
        (0, throng(rng, clap, rng.uniform(0, seconds, 4500), -20)),
        (0, throng(rng, cheer, rng.uniform(0, seconds, 300), -21)),
        (0, throng(rng, whistle, rng.uniform(2, seconds, 9), -30)),
    )
    hall = reverberated(hall, 1.8, 0.7)
    near, far = folded(hall, seconds), folded(filtered(hall, low_pass(700)), seconds)
    door = curve(seconds, 0, 0.25, 0.7, *[1] * 7, 0.5, 0)
    return scaled(near, door) + scaled(far, 0.4 * (1 - door))


def sounds():
    yield "crowd_backstage_96kbps.mp3", levelled(backstage(), MUSIC)
    yield "Crowd Back Stage to On Stage Rising Applause.mp3", levelled(entrance(), MUSIC - 1)
