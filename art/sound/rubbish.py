"""The paper toss: five kinds of rubbish meeting a bin, its rim and the floor."""

from .dsp import mix, reverberated, seeded
from .effects import burst, ring
from .master import EFFECT, one_shot

BIG_BIN, MEDIUM_BIN, SMALL_BIN = 105, 145, 200  # The note of each, in hertz.


def struck(seconds, modes, scrape, scrape_pitch):
    """A hard object. Each blow lands somewhere else on it, and so favours other modes."""

    def blow(rng):
        detune = rng.uniform(0.97, 1.03)
        tone = ring(seconds, *((mode * detune, rng.uniform(0.3, 1) / (n + 1) ** 0.5) for n, mode in enumerate(modes)))
        return mix((0, 0.5 * tone), (0, scrape * burst(rng, 0.04, scrape_pitch)))

    return blow


def crumpled(rng):
    crackles = (
        (rng.exponential(0.03), rng.uniform(0.1, 0.6) * burst(rng, 0.012, rng.uniform(2e3, 6e3))) for _ in range(18)
    )
    return mix((0, 0.7 * burst(rng, 0.09, 900)), *crackles)


# Name: its blow, how much of its speed a bounce keeps, and its weight.
RUBBISH = {
    "Plastic Bottle": (struck(0.09, (310, 520, 870, 1330, 2050), 0.8, 1600), 0.66, 0.6),
    "Blue Bottle": (struck(0.4, (1480, 2790, 3920, 5480, 7100), 0.25, 5000), 0.55, 1.0),
    "Can": (struck(0.16, (940, 1410, 2230, 3050, 4370, 5900), 0.7, 3800), 0.68, 0.5),
    "Tin": (struck(0.24, (560, 1190, 1260, 1980, 2870, 4100), 0.45, 2500), 0.5, 0.9),
    "Paper": (crumpled, 0.4, 0.25),
}

BINS = {
    "Plastic Bottle Big Bin": ("Plastic Bottle", BIG_BIN),
    "Plastic Sm Big Bin": ("Plastic Bottle", SMALL_BIN),
    "Blue Bottle Big Bin": ("Blue Bottle", BIG_BIN),
    "Blue Bottle Sm Bin": ("Blue Bottle", SMALL_BIN),
    "Can Big Bin": ("Can", BIG_BIN),
    "Can Med Bin": ("Can", MEDIUM_BIN),
    "Tin Big Bin": ("Tin", BIG_BIN),
    "Tin Med Bin": ("Tin", MEDIUM_BIN),
    "Paper Big Bin": ("Paper", BIG_BIN),
    "Paper Sm Bin": ("Paper", SMALL_BIN),
}


def bounces(rng, kind, gap, count):
    """Blows that come ever sooner and softer."""
    blow, bounce, _ = RUBBISH[kind]
    return mix(*((gap * (1 - bounce**n) / (1 - bounce), bounce ** (1.3 * n) * blow(rng)) for n in range(count)))


def into_bin(rng, kind, note):
    boom = RUBBISH[kind][2] * ring(45 / note, (note, 0.8), (note * 1.6, 0.6), (note * 2.3, 0.5), (note * 3.6, 0.3))
    return reverberated(mix((0, boom), (0, 0.7 * bounces(rng, kind, 0.08, 4))), 50 / note, 0.5)


def on_rim(rng, kind):
    blow, _, weight = RUBBISH[kind]
    note = rng.uniform(380, 520)
    return mix((0, blow(rng)), (0, weight * ring(0.12, (note, 0.5), (note * 2.7, 0.3))))


def on_floor(rng, kind):
    return mix((0, bounces(rng, kind, 0.13, 5)), (0, RUBBISH[kind][2] * ring(0.06, (120, 0.5))))


def sounds():
    for name, (kind, note) in BINS.items():
        yield f"{name} 01.mp3", one_shot(into_bin(seeded(name), kind, note), EFFECT)
    for kind in RUBBISH:
        yield f"{kind} Floor 01.mp3", one_shot(on_floor(seeded(kind), kind), EFFECT - 3)
        for name in (f"{kind} Rim 0{n}.mp3" for n in (1, 2, 3)):
            yield name, one_shot(on_rim(seeded(name), kind), EFFECT - 3)
