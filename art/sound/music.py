"""The four tunes and the jam beat."""

from .band import Patch, Player, Score
from .dsp import faded, samples
from .master import MUSIC, PHRASE, levelled, one_shot
from .notation import arpeggio, bars_in, bass_line, beat, comping, melody, pads, with_fill

CRASH = beat(1, crash="x...............")


def rooftop_at_dusk():
    """The house, in F. It is heard for hours, so it is soft, leaves room, and passes the tune around."""
    verse = "Fmaj7 | Am7 | Bbmaj7 | C7sus C7 | Dm7 | Am7 | Gm7 | C7sus C7"
    verse_tune = """r:2 A4 C5 E5:3 C5 | G5:3 E5 C5:4 | r:2 D5 F5 A5:2 G5 F5 | G5:4 r:4 |
        r:2 A4 D5 F5:3 D5 | E5:3 C5 A4:2 G4 A4 | Bb4:2 D5:2 F5:2 E5 D5 | C5:6 r:2"""
    answer = "Fmaj7 | Am7 | Bbmaj7 | Bbm6 | Am7 D7 | Gm7 C7 | Fmaj7 | Cm7 F7"
    answer_tune = """r:2 A4 C5 E5:3 C5 | G5:3 E5 C5:2 E5 G5 | A5:3 F5 D5:2 F5 A5 | G5:3 F5 Db5:4 |
        C5:2 E5:2 F#5:2 A5:2 | G5 F5 D5:2 E5:2 G5:2 | F5:2 A5:4 r:2 | r:4 r F4 A4 C5"""
    bridge = "Bbmaj7 | C7 | Am7 | Dm7 | Gm7 | A7 | Dm7 G7 | Gm7 C7"
    bridge_tune = """D5:3 F5:3 A5:2 | G5:6 E5 D5 | C5:3 E5:3 G5:2 | F5:6 r:2 |
        Bb4:3 D5:3 F5:2 | E5:3 C#5 A4:2 G5:2 | F5:2 E5 D5 B4:2 D5:2 | D5:4 C5:2 r:2"""
    stars = "Dbmaj7 | Cm7 | Bbm7 | Abmaj7 | Dbmaj7 | Cm7 | Gm7 | C7sus C7"
    stars_tune = """r:4 F5 Ab5 C6:2 | Bb5:3 G5 Eb5:4 | r:4 Db5 F5 Ab5:2 | G5:3 Eb5 C5:4 |
        r:2 Ab4 C5 F5:2 Eb5 F5 | G5:6 Eb5:2 | F5:3 D5 Bb4:4 | C5:6 r:2"""

    vibes, flute = Player(Patch.VIBRAPHONE, -1, 0.15, 0.4), Player(Patch.FLUTE, -2, -0.1, 0.45)
    piano, guitar = Player(Patch.PIANO, -1, 0, 0.5), Player(Patch.JAZZ_GUITAR, -1, 0.1, 0.35)
    keys, nylon = Player(Patch.ELECTRIC_PIANO, -5, -0.3), Player(Patch.NYLON_GUITAR, -7, 0.45)
    strings = Player(Patch.SLOW_STRINGS, -11, 0, 0.6)
    bass, drums = Player(Patch.DOUBLE_BASS, -4, 0, 0.03), Player(Patch.JAZZ_KIT, -9, 0, 0.15)
    groove = beat(8, kick="x.....o.x.......", rim="....x.......x... ....x.....o..x..", shaker="x.ooo.o.")

    def rhythm(chords):
        return {
            keys: comping(chords, "x-----o-x----o-."),
            bass: bass_line(chords, "1-----5.1---5--. 1-----5.1-----8."),
            drums: with_fill(groove, 8, kick="x.......", rim="...x..x.", conga=".o..o..o", shaker="x.o."),
        }

    def picking(chords):
        return {nylon: arpeggio(chords, "0-2-1-3-0-2-3-1-", "E3")}

    score = Score(88, swing=0.16, swung=0.5)
    score.section(8, rhythm(verse) | picking(verse))
    score.section(8, rhythm(verse) | {vibes: melody(verse_tune)})
    score.section(8, rhythm(answer) | picking(answer) | {vibes: melody(answer_tune)})
    score.section(8, rhythm(bridge) | {flute: melody(bridge_tune), strings: pads(bridge)})
    stillness = {strings: pads(stars), bass: bass_line(stars, "1-------1-----5-"), drums: beat(8, shaker="o.")}
    score.section(8, stillness | picking(stars) | {piano: melody(stars_tune)})
    score.section(8, rhythm(verse) | {guitar: melody(verse_tune, -1)})
    score.section(8, rhythm(answer) | {guitar: melody(answer_tune, -1), strings: pads(answer, "A4")})
    return score.section(8, rhythm(bridge) | picking(bridge) | {vibes: melody(bridge_tune), strings: pads(bridge)})


def name_in_lights():
    """The title screen: disco in D."""
    verse = "D | Bm7 | Em7 | A7sus A | D | F#m7 | G | A"
    verse_tune = """F#5 F#5 r A5:2 F#5 E5 D5 | F#5:3 D5 B4:2 r:2 | G5 G5 r B5:2 G5 F#5 E5 | E5:4 r:2 D5 E5 |
        F#5 F#5 r A5:2 F#5 E5 D5 | C#5:2 E5:2 A5:3 F#5 | G5:2 F#5 E5:2 D5 B4 D5 | E5:6 r:2"""
    climb = "Em7 | F#m7 | Gmaj7 | A7sus A"
    climb_tune = "B4:3 E5:3 G5:2 | C#5:3 F#5:3 A5:2 | D5:3 G5:3 B5:2 | A5:4 r A5 B5 C#6"
    chorus = "Gmaj7 | A | F#m7 | Bm7 | Em7 | A | Bb C | D"
    chorus_tune = """D6:3 B5:3 A5:2 | A5:2 E5 F#5:2 A5:3 | C#6:3 A5:3 F#5:2 | F#5:2 D5 E5:2 F#5:3 |
        G5:3 F#5:3 E5:2 | E5:2 F#5 G5:2 A5:3 | Bb5:3 F5 C6:3 G5 | D6:6 r:2"""
    solo = "Bm7 | E7 | Bm7 | E7 | Gmaj7 | F#m7 | Em7 | A7sus A"
    solo_tune = """r F#4 A4 B4 D5:2 B4 A4 | B4:.5 A4:.5 G#4:2 E4:2 r:3 | r F#4 A4 B4 D5 E5 F#5 D5 | E5:3 D5 B4:2 r:2 |
        r B4 D5 F#5:2 E5 D5 B4 | C#5:3 A4 F#4:2 A4:2 | B4 G4 B4 D5:2 E5:3 | E5:4 r A4 B4 C#5"""

    synth, brass = Player(Patch.SQUARE_LEAD, -2, 0, 0.35), Player(Patch.BRASS, -1, 0.15)
    sax, bells = Player(Patch.ALTO_SAX, -1, -0.1, 0.35), Player(Patch.GLOCKENSPIEL, -12, 0.4, 0.4)
    strings, piano = Player(Patch.STRINGS, -6, -0.25, 0.45), Player(Patch.PIANO, -7, -0.35)
    guitar = Player(Patch.CLEAN_GUITAR, -10, 0.6, 0.15)
    bass, drums = Player(Patch.FINGERED_BASS, -3, 0, 0), Player(Patch.KIT, -3, 0, 0.1)

    def rhythm(chords, bass_pattern, **extra_drums):
        bars = bars_in(chords)
        groove = beat(bars, kick="X...", snare="....x...", hat="xo..", open_hat="..o.", **extra_drums)
        return {
            piano: comping(chords, "x--x--o.x--x--o."),
            guitar: comping(chords, "..xo..x..ox...xo", "D4", strum=0.015),
            bass: bass_line(chords, bass_pattern),
            drums: CRASH
            + with_fill(groove, bars, kick="X...", snare="x.xx....", mid_tom="....xx..", low_tom="......xx"),
        }

    full = rhythm(chorus, "1-8.", clap="....x...", tambourine="ooxo")
    full |= {brass: melody(chorus_tune, -1), strings: melody(chorus_tune)}
    score = Score(120)
    score.section(8, rhythm(verse, "1--1..8.1-.1..5-") | {synth: melody(verse_tune)})
    score.section(4, rhythm(climb, "1.") | {synth: melody(climb_tune), strings: pads(climb)})
    score.section(8, full)
    score.section(8, rhythm(solo, "1-.8..1.1-..5.8.", conga="......o...o..o..") | {sax: melody(solo_tune)})
    return score.section(8, full | {bells: arpeggio(chorus, "0-1-2-3-", "D5")})


def roadie_shuffle():
    """The amp fixer and the paper toss: a swing in G, played once, so it has an ending."""
    head = "G6 | E7 | A7 | D7 | G6 G7 | C C#dim | G D7 | G6"
    head_tune = """B4 D5 E5 G5 r E5 D5:2 | G#4 B4 D5 E5 r D5 B4:2 | C#5 E5 G5 A5 r G5 E5 C#5 | D5:2 F#5 A5:3 r:2 |
        B5 Bb5 B5 G5 F5:2 D5:2 | E5 G5 E5 C5 C#5 E5 G5 Bb5 | B5:2 G5 D5 F#5 A5 E5 F#5 | G5:2 r D5 G5:2 r:2"""
    middle = "B7 | B7 | Em | Em | A7 | A7 | D7 | D7"
    middle_tune = """F#5:3 D#5 B4:2 r:2 | r B4 D#5 F#5 A5:2 F#5:2 | G5:3 E5 B4:2 r:2 | r B4 E5 G5 B5:2 G5:2 |
        E5:3 C#5 A4:2 r:2 | r A4 C#5 E5 G5:2 E5:2 | F#5 r F#5 r E5 r E5 r | D5 C5 B4 A4 D5:2 r:2"""
    trade = "C7 | C7 | G6 | G6 | C7 | C#dim | A7 | D7"
    calls = (
        "G5 G5 E5 G5 Bb5:2 G5:2 | r:8 | D5 D5 B4 D5 E5:2 G5:2 | r:8 | G5 G5 E5 G5 Bb5:2 C6:2 | r:8 | A5:3 G5 E5:4 | r:8"
    )
    replies = "r:8 | r Bb4 G4 E4 C4:4 | r:8 | r E5 D5 B4 G4:4 | r:8 | r Bb4 G4 E4 C#4:4 | r:8 | D4 F#4 A4 C5 D5:2 r:2"

    marimba, clarinet = Player(Patch.MARIMBA, 0, 0.2), Player(Patch.CLARINET, -2, -0.2)
    trumpet, organ = Player(Patch.MUTED_TRUMPET, -3, 0.3), Player(Patch.ORGAN, -10, -0.4)
    guitar = Player(Patch.JAZZ_GUITAR, -7, 0.45, 0.15)
    bass, drums = Player(Patch.DOUBLE_BASS, -3, 0, 0.03), Player(Patch.JAZZ_KIT, -7, 0, 0.15)

    def rhythm(chords, walking=False):
        cymbal = {"ride" if walking else "hat": "x...x.o."}
        groove = beat(8, kick="x.......", rim="....x...", pedal="....o...", **cymbal)
        parts = {
            guitar: comping(chords, "o-..x-..", "F3", strum=0.02),
            bass: bass_line(chords, "1---3---5--->---" if walking and chords != head else "1---..1.5---...."),
            drums: with_fill(groove, 8, snare="x.o...x.", kick="x...x..."),
        }
        return parts | ({organ: comping(chords, "x--...x-........", "B3")} if walking else {})

    score = Score(126, swing=0.3)
    score.section(8, rhythm(head) | {marimba: melody(head_tune)})
    score.section(8, rhythm(head) | {clarinet: melody(head_tune)})
    score.section(8, rhythm(middle, True) | {trumpet: melody(middle_tune)})
    score.section(8, rhythm(head, True) | {marimba: melody(head_tune)})
    score.section(8, rhythm(trade, True) | {trumpet: melody(calls), clarinet: melody(replies)})
    score.section(8, rhythm(head) | {clarinet: melody(head_tune, -1)})
    score.section(8, rhythm(middle, True) | {marimba: melody(middle_tune)})
    score.section(8, rhythm(trade, True) | {clarinet: melody(calls), marimba: melody(replies, 1)})
    score.section(8, rhythm(head, True) | {marimba: melody(head_tune), clarinet: melody(head_tune, -1)})
    ending = {marimba: melody("B4+E5+G5:6"), organ: melody("B3+D4+E4+A4:6"), bass: melody("G1:6"), drums: CRASH}
    return score.section(1, ending)


def flashbulb_chase():
    """The paparazzi: a spy film on the dance floor, in A minor, played once."""
    riff = "Am | Am | F | E7 | Am | Am | Dm E7 | Am"
    riff_tune = """A4 r C5 E5 r D#5 E5:2 | A5:2 G5 E5 r C5 D5 E5 | F5 r C5 A4 r C5 F5:2 | E5:2 D5 B4 G#4:2 r:2 |
        A4 r C5 E5 r D#5 E5:2 | A5:2 B5 C6 r B5 A5 E5 | F5:2 D5 F5 E5:2 G#5:2 | A5:3 r:5"""
    flight = "F | G | Em | Am | Dm | Am | B7 | E7"
    flight_tune = """A5:3 F5:3 C5:2 | D5:3 G5:3 B5:2 | B5:3 G5:3 E5:2 | C6:3 B5 A5:4 |
        F5:3 A5:3 D6:2 | C6:3 A5:3 E5:2 | D#5:2 F#5:2 A5:2 B5:2 | G#5:6 r:2"""

    guitar, lead = Player(Patch.CLEAN_GUITAR, -1, -0.15, 0.5), Player(Patch.SAW_LEAD, -2, 0.1, 0.35)
    strings, brass = Player(Patch.STRINGS, -1, -0.1, 0.4), Player(Patch.BRASS, -6, 0.35)
    pulse = Player(Patch.SQUARE_LEAD, -11, -0.5, 0.3)
    bass, drums = Player(Patch.SYNTH_BASS, -3, 0, 0), Player(Patch.KIT, -3, 0, 0.1)
    groove = beat(8, kick="X...", clap="....x...", hat="oo.o", open_hat="..o.", high_bongo="...o..o....o..o.")

    def rhythm(chords):
        return {
            pulse: arpeggio(chords, "01210312", "A3"),
            bass: bass_line(chords, "1.18.1.81.18.1.5"),
            drums: CRASH + with_fill(groove, 8, kick="X...", snare="ooooxxXX"),
        }

    stabs = {brass: comping(riff, "X-....x-........ ............x.x.", "E4")}
    score = Score(138)
    score.section(8, rhythm(riff) | {guitar: melody(riff_tune, -1)})
    score.section(8, rhythm(riff) | stabs | {lead: melody(riff_tune)})
    score.section(8, rhythm(flight) | {strings: melody(flight_tune)})
    score.section(8, rhythm(riff) | stabs | {drums: beat(8, rim="x..x..x.", shaker="xooo", low_bongo="..o....o")})
    score.section(8, rhythm(riff) | {guitar: melody(riff_tune, -1)})
    score.section(8, rhythm(flight) | {strings: melody(flight_tune), brass: melody(flight_tune, -1)})
    score.section(8, rhythm(riff) | stabs | {lead: melody(riff_tune), guitar: melody(riff_tune, -1)})
    return score.section(1, {guitar: melody("A3+C4+E4+B4:8", strum=0.1), bass: melody("A1:4"), drums: CRASH})


def jam_beat():
    """Two bars at 100 bpm from the very first sample. The friend's four snares are heard; the player adds the rest."""
    drums = beat(2, kick="X...", hat="x.o.", snare="X...X...X...X... ................")
    parts = {
        Player(Patch.KIT, 0, 0, 0.05): drums,
        Player(Patch.SLAP_BASS, -3, 0, 0): melody("E2 r G2 E2 A2 r B2 D3 | E2 r G2 E2 D2 D2 E2 r"),
        Player(Patch.CLAVINET, -8, 0.3, 0.1): comping("Em7 A7 | Em7", "..x...x...x...x. ..x...x...x.x-.."),
    }
    score = Score(100).section(2, parts)
    return faded(score.play()[: samples(score.duration)], fall=0.08)


def sounds():
    yield "theme_loop_stereo_64kbps.mp3", levelled(rooftop_at_dusk().loop(), MUSIC - 1)
    yield "menu_v3_loop_stereo_96kbps.mp3", levelled(name_in_lights().loop(), MUSIC)
    yield "menu_v1_loop_stereo_96kbps.mp3", one_shot(roadie_shuffle().play(), MUSIC)
    yield "pap_panic_remix.mp3", one_shot(flashbulb_chase().play(), MUSIC)
    yield "jam_beat_two_bars_100bpm_80kbps.mp3", levelled(jam_beat(), PHRASE)
