"""Signal tools. A sound is an array of samples at RATE: flat for mono, with two columns for stereo."""

import zlib

import numpy as np

RATE = 44100


def seeded(name):
    """Random numbers that are the same at every bake."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(np.linspace(0, len(values) - 1, samples(seconds)), range(len(values)), values)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def smooth(values, seconds):
    """A moving average that wraps around the ends."""
    width = samples(seconds) // 2
    sums = np.cumsum(np.pad(values, (width + 1, width), mode="wrap"))
    return (sums[2 * width + 1 :] - sums[: len(values)]) / (2 * width + 1)


def scaled(sound, gains):
    """A mono or stereo sound with one gain for each sample."""
    return (sound.T * gains).T


def faded(sound, rise=0.0005, fall=0.01):
    position = np.arange(len(sound)) / RATE
    return scaled(sound, np.minimum(position / rise, 1) * np.minimum(position[::-1] / fall, 1) ** 2)


def stereo(sound, pan=0.0):
    """Places a mono sound between left (-1) and right (1)."""
    return sound if sound.ndim == 2 else np.outer(sound, np.sqrt([1 - pan, 1 + pan]))


def mix(*events):
    """Sums (start in seconds, sound) pairs, all mono or all stereo."""
    length = max(samples(start) + len(sound) for start, sound in events)
    total = np.zeros((length, *events[0][1].shape[1:]))
    for start, sound in events:
        total[samples(start) : samples(start) + len(sound)] += sound
    return total


def folded(sound, seconds):
    """A loop of exactly this length: whatever rings on past the end is heard over the start."""
    length = samples(seconds)
    return mix((0, np.zeros((length, 2))), *((0, sound[at : at + length]) for at in range(0, len(sound), length)))


def fast_length(least):
    """A length, not much above this one, that the Fourier transform is quick at."""
    step = 1 << max(least.bit_length() - 4, 0)
    return -(-least // step) * step


def filtered(sound, response):
    """The sound with each frequency multiplied by response(hertz)."""
    size = fast_length(len(sound) + samples(0.1))
    spectrum = scaled(np.fft.rfft(sound, size, axis=0), response(np.fft.rfftfreq(size, 1 / RATE)))
    return np.fft.irfft(spectrum, size, axis=0)[: len(sound)]


def low_pass(cutoff, resonance=0.707):
    return lambda f: 1 / (1 + 1j * f / (cutoff * resonance) - (f / cutoff) ** 2)


def high_pass(cutoff):
    return lambda f: -((f / cutoff) ** 2) * low_pass(cutoff)(f)


def band_pass(centre, sharpness=1.0):
    return lambda f: 1j * f / (centre * sharpness) * low_pass(centre, sharpness)(f)


def noise(rng, seconds, response):
    """Coloured noise of unit power."""
    sound = filtered(rng.standard_normal(samples(seconds)), response)
    return sound / sound.std()


def reverberated(sound, seconds, wet):
    """The sound in stereo, in a room whose echo dies away in the given time."""
    rng, time = seeded("room"), clock(seconds)
    decay = decibels(-60 * time / seconds) * (time > 0.012)
    echo = np.column_stack([noise(rng, seconds, low_pass(4500)) * decay for _ in range(2)])
    echo *= wet / np.sqrt((echo**2).sum(axis=0))
    echo[0] = 1
    length = len(sound) + len(echo)
    size = fast_length(length)
    spectrum = np.fft.rfft(stereo(sound), size, axis=0) * np.fft.rfft(echo, size, axis=0)
    return np.fft.irfft(spectrum, size, axis=0)[:length]


def loudness(sound):
    """Loudness in LUFS, close to what a broadcast meter reads: weighted for the ear, with silences left out."""
    sound = np.pad(stereo(sound), ((0, max(0, samples(0.4) - len(sound))), (0, 0)))
    weighted = filtered(sound, lambda f: high_pass(50)(f) * (1 + 0.585 * f**2 / (f**2 + 1500**2)))
    energy = np.concatenate([[0], np.cumsum((weighted**2).sum(axis=1))])
    starts = np.arange(0, len(sound) - samples(0.4) + 1, samples(0.1))
    blocks = (energy[starts + samples(0.4)] - energy[starts]) / samples(0.4)
    blocks = blocks[blocks > blocks.max() * 1e-4]
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def at_loudness(sound, lufs):
    return sound * decibels(lufs - loudness(sound))
