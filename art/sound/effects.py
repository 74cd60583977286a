"""The sounds of the interface and the minigames, built from struck resonances and shaped noise."""

import numpy as np

from .dsp import band_pass, clock, curve, faded, hertz, high_pass, mix, noise, phase, reverberated, seeded
from .master import EFFECT, PHRASE, TICK, one_shot


def ring(seconds, *modes):
    """Something struck: (hertz, strength) modes that die away in the given time, the higher ones sooner."""
    time, lowest = clock(seconds), modes[0][0]
    return faded(
        sum(
            strength * np.sin(2 * np.pi * frequency * time) * np.exp(-6 * time / seconds * (frequency / lowest) ** 0.4)
            for frequency, strength in modes
        )
    )


def burst(rng, seconds, centre, sharpness=1.0):
    """A puff of noise around a frequency."""
    return faded(
        0.4 * noise(rng, seconds, band_pass(centre, sharpness)) * np.exp(-6 * clock(seconds) / seconds), fall=0.002
    )


def glide(seconds, *pitches):
    """A pure tone that slides through some frequencies."""
    return np.sin(phase(curve(seconds, *pitches)))


def whoosh(rng, seconds, *centres):
    """Wind whose pitch passes through some frequencies."""
    path, swell = np.log2(curve(seconds, *centres)), curve(seconds, 0, 0.5, 1, 0.5, 0.15, 0) ** 1.5
    bands = np.arange(7.5, 13.1, 0.5)
    return swell * sum(
        noise(rng, seconds, band_pass(2**band, 4)) * np.exp(-((2.5 * (path - band)) ** 2)) for band in bands
    )


def button(rng):
    pop = faded(glide(0.07, 620, 980, 1050) * np.exp(-55 * clock(0.07)))
    return mix((0, pop), (0, 0.3 * burst(rng, 0.012, 3500)))


def ratchet(rng):
    return mix((0, ring(0.04, (1700, 1), (2900, 0.6))), (0, burst(rng, 0.01, 4500)))


def cash_register(rng):
    """The drawer, the bell, and the coins settling."""
    drawer = [(at, 0.8 * burst(rng, 0.05, centre, 2)) for at, centre in ((0, 1400), (0.035, 2600), (0.07, 1900))]
    bell = ring(0.9, (2093, 0.7), (2101, 0.4), (2794, 0.5), (5590, 0.25), (7400, 0.1))
    coins = [
        (rng.uniform(0.12, 0.4), 0.13 * ring(0.15, (pitch, 1), (pitch * 1.7, 0.6)))
        for pitch in rng.uniform(4e3, 6e3, 7)
    ]
    return mix(*drawer, (0.1, bell), *coins)


def throw(rng):
    """A slide whistle on a gust."""
    whistle = glide(0.5, 520, 900, 1350, 1500, 1300) * curve(0.5, 0, 1, 0.9, 0.5, 0)
    return mix((0, whistle), (0, 0.5 * whoosh(rng, 0.5, 600, 2400, 1200)))


def snare(rng, force):
    skin = ring(0.16, (185, 1), (330, 0.6), (475, 0.3))
    wires = noise(rng, 0.28, lambda f: high_pass(1200)(f) * band_pass(2000 + 3000 * force, 0.5)(f))
    return mix((0, skin), (0, faded(0.5 * force * wires * np.exp(-(34 - 16 * force) * clock(0.28)))))


def camera(rng):
    """The shutter's two clicks, the pop of the flash and the whine of its recharging."""
    whine = 0.035 * glide(0.45, 2500, 4800, 6500) * curve(0.45, 0, 1, 0.6, 0)
    shutter = [
        (at, mix((0, burst(rng, 0.04, centre, 2)), (0, 0.4 * ratchet(rng))))
        for at, centre in ((0, 3200), (0.075, 2100))
    ]
    return mix(*shutter, (0.005, 0.7 * burst(rng, 0.16, 700, 0.7)), (0.12, whine))


def laptop(rng):
    """A flurry of typing, and the chime of a message sent."""
    presses = np.cumsum(rng.uniform(0.055, 0.15, 13))
    keys = [
        (
            at - presses[0] + delay,
            force * mix((0, burst(rng, 0.03, rng.uniform(1800, 3600), 2)), (0, ring(0.04, (340, 0.3)))),
        )
        for at in presses
        for delay, force in ((0, rng.uniform(0.7, 1)), (0.04, 0.25))
    ]
    notes = [ring(0.8, (hertz(note), 0.3), (2 * hertz(note), 0.08)) for note in (77, 81, 84)]
    return reverberated(mix(*keys, *((presses[-1] + 0.1 * (n + 1), note) for n, note in enumerate(notes))), 0.5, 0.15)


EFFECTS = {
    "click.mp3": (button, TICK + 3),
    "click.aiff": (ratchet, TICK),
    "kerching.wav": (cash_register, EFFECT),
    "swoosh.mp3": (lambda rng: whoosh(rng, 0.35, 500, 1800, 3800), EFFECT - 2),
    "swoosh.aiff": (lambda rng: whoosh(rng, 0.3, 2600, 1500, 450), EFFECT - 2),
    "cartoon_comical_swoosh.wav": (throw, EFFECT),
    "snare_100.aiff": (lambda rng: reverberated(snare(rng, 1), 0.5, 0.3), PHRASE),
    "snare_50.aiff": (lambda rng: snare(rng, 0.5), EFFECT - 1),
    "pap_flash_one.mp3": (camera, EFFECT),
    "practice_laptop.mp3": (laptop, PHRASE - 2),
}


def sounds():
    for name, (make, lufs) in EFFECTS.items():
        yield name, one_shot(make(seeded(name)), lufs)
