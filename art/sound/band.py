"""Plays scores: each player is rendered alone by fluidsynth, and the takes are balanced by their loudness."""

import struct
import subprocess
import tempfile
from collections import defaultdict
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .dsp import RATE, at_loudness, filtered, folded, high_pass, mix, reverberated, seeded
from .notation import BAR, delayed

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT = 3  # Seconds rendered after the last note.
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM_CHANGE, DRUM_CHANNEL = 0x80, 0x90, 0xB0, 0xC0, 9
END_OF_TRACK = b"\xff\x2f\x00"


class Patch(IntEnum):
    """General MIDI programs; drum kits follow from 128."""

    PIANO, ELECTRIC_PIANO, CLAVINET, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, ORGAN = 0, 4, 7, 9, 11, 12, 17
    NYLON_GUITAR, STEEL_GUITAR, JAZZ_GUITAR, CLEAN_GUITAR, OVERDRIVEN_GUITAR, DISTORTED_GUITAR = 24, 25, 26, 27, 29, 30
    DOUBLE_BASS, FINGERED_BASS, SLAP_BASS, SYNTH_BASS = 32, 33, 36, 38
    VIOLIN, STRINGS, SLOW_STRINGS, VOICE = 40, 48, 49, 53
    MUTED_TRUMPET, BRASS, ALTO_SAX, TENOR_SAX, CLARINET, FLUTE = 59, 61, 65, 66, 71, 73
    SQUARE_LEAD, SAW_LEAD, POLYSYNTH = 80, 81, 90
    KIT, ROOM_KIT, MACHINE_KIT, JAZZ_KIT = 128, 136, 153, 160


class Player(NamedTuple):
    patch: Patch
    level: float = 0  # Loudness in decibels while playing, against the lead.
    pan: float = 0
    room: float = 0.25  # How much echo is heard.


def variable_length(number):
    groups = [number >> shift & 0x7F for shift in range(7 * (max(number.bit_length() - 1, 0) // 7), -1, -7)]
    return bytes(group | 0x80 for group in groups[:-1]) + bytes(groups[-1:])


def midi_file(player, events):
    """One track of (seconds, status, key, velocity), with ticks of a millisecond."""
    channel = DRUM_CHANNEL if player.patch >= Patch.KIT else 0
    track = bytes(
        [0, PROGRAM_CHANGE | channel, player.patch % 128, 0, CONTROL | channel, 10, int(64 + 63 * player.pan)]
    )
    now = 0
    for seconds, status, key, velocity in sorted(events):
        tick = round(seconds * 1000)
        track += variable_length(tick - now) + bytes([status | channel, key, velocity])
        now = tick
    track += variable_length(RING_OUT * 1000) + bytes([CONTROL | channel, 123, 0, 0]) + END_OF_TRACK
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def render(midi):
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder) / "score.mid", Path(folder) / "take.raw"
        score.write_bytes(midi)
        options = f"-niq -R0 -C0 -r{RATE} -Traw -Ofloat -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", take, SOUND_FONT, score], check=True, capture_output=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)


class Score:
    """Sections played one after the other. `swing` delays every other note of length `swung`, by a share of it."""

    def __init__(self, bpm, swing=0.0, swung=1.0):
        self.bpm, self.swing, self.swung = bpm, swing, swung
        self.parts = defaultdict(list)
        self.bars = 0

    def section(self, bars, parts):
        """Adds {player: notes}."""
        for player, notes in parts.items():
            self.parts[player] += delayed(notes, self.bars * BAR)
        self.bars += bars
        return self

    def seconds(self, eighths):
        lateness = self.swing * (self.swung - abs(eighths % (2 * self.swung) - self.swung))
        return (eighths + lateness) * 30 / self.bpm

    @property
    def duration(self):
        return self.seconds(self.bars * BAR)

    def take(self, player):
        rng, events = seeded(player.patch.name), []
        for start, length, key, velocity in self.parts[player]:
            events.append((self.seconds(start), NOTE_ON, key, velocity + rng.integers(-5, 6)))
            events.append((self.seconds(start + length) - 0.004, NOTE_OFF, key, 0))
        return at_loudness(render(midi_file(player, events)), player.level - 20)

    def play(self):
        dry = echo = np.zeros((1, 2))
        for player in self.parts:
            take = self.take(player)
            dry, echo = mix((0, dry), (0, take)), mix((0, echo), (0, take * player.room))
        room = mix((0, reverberated(echo, 1.6, 1)), (0, -echo))
        return mix((0, filtered(dry, high_pass(35))), (0, filtered(room, high_pass(200))))

    def loop(self):
        return folded(self.play(), self.duration)
