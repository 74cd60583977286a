"""The last steps of every sound: its loudness, its peaks and its file."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .dsp import RATE, at_loudness, decibels, faded, high_pass, filtered, samples, scaled, smooth

# Loudness in LUFS. The game plays music at half volume, which leaves it a little under the rest.
MUSIC, PHRASE, VOICE, EFFECT, TICK = -17, -19, -20, -23, -31

# MP3 encoding overshoots, and effects sound on top of the music.
CEILING = decibels(-3)


def limited(sound):
    """Dips the volume for a few milliseconds around each peak above the ceiling. A loop stays seamless."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    gains = CEILING / np.maximum(peaks, CEILING)
    for reach in (1, 2, 4, 8, 16, 32, 64, 128):
        gains = np.minimum(gains, np.minimum(np.roll(gains, reach), np.roll(gains, -reach)))
    return scaled(sound, smooth(gains, 0.01))


def levelled(sound, lufs):
    return limited(at_loudness(sound, lufs))


def one_shot(sound, lufs):
    """A sound that is played once: free of rumble, cut where it has died away, and levelled."""
    sound = filtered(sound, high_pass(30))
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    end = np.flatnonzero(peaks > peaks.max() * decibels(-54))[-1]
    return levelled(faded(sound[: end + samples(0.02)], fall=0.02), lufs)


def save(path, sound):
    """Writes an MP3, WAV or AIFF file.

    The encoder pads an MP3 at both ends and notes by how much in its first frame, so the mixer decodes exactly the
    samples given here. Loops and the jam beat depend on that.
    """
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    raw = ["-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-L", "-c", str(sound.ndim), "-"]
    if path.suffix != ".mp3":
        subprocess.run(["sox", "-R", *raw, path], input=pcm, check=True)
        return
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder) / "sound.wav"
        subprocess.run(["sox", "-R", *raw, wave], input=pcm, check=True)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V5", "--resample", "44.1", wave, path], check=True)
