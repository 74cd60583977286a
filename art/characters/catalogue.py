"""What the wardrobe sells. A row's position is the number that saved stars and frame names refer to.

Levels are the ones shown to the player, from 1. Each row's name is also the name of the function that draws it.
"""

from dataclasses import dataclass

from kit.output import listing


@dataclass(frozen=True)
class Item:
    name: str
    level: int
    coins: int = 0
    dollars: int = 0
    tinted: bool = False
    kind: str = ""

    def record(self):
        fields = {
            "buyCoins": self.coins,
            "buyDollars": self.dollars,
            "multiColour": self.tinted,
            "level": self.level,
            "isHat": self.kind == "hat",
            "isSkirt": self.kind == "skirt",
            "isBeard": self.kind == "beard",
        }
        return {key: str(int(value)) for key, value in fields.items()}


SHOES = [
    Item("trainers", 1, 5),
    Item("plimsolls", 1, 15, tinted=True),
    Item("flip_flops", 1, 10),
    Item("high_tops", 3, 50, tinted=True),
    Item("ballet_flats", 2, 30, tinted=True),
    Item("work_boots", 5, 130),
    Item("brogues", 8, 320),
    Item("heels", 7, 240, tinted=True),
    Item("cowboy_boots", 11, 620),
    Item("bunny_slippers", 4, dollars=2),
    Item("punk_boots", 14, 980),
    Item("roller_skates", 17, dollars=8),
    Item("platforms", 21, 2100, tinted=True),
    Item("winged_boots", 28, 4600),
]

BOTTOMS = [
    Item("shorts", 1, 10, tinted=True),
    Item("joggers", 1, 20, tinted=True),
    Item("jeans", 1, 5),
    Item("ripped_jeans", 3, 60),
    Item("cargo_trousers", 5, 140),
    Item("surf_shorts", 4, 90),
    Item("flares", 9, 420, tinted=True),
    Item("tartan_trousers", 12, 760),
    Item("leather_trousers", 10, dollars=5),
    Item("pinstripes", 16, 1300),
    Item("pleated_skirt", 1, 15, tinted=True, kind="skirt"),
    Item("denim_skirt", 3, 55, kind="skirt"),
    Item("polka_skirt", 7, 260, kind="skirt"),
    Item("tutu", 13, dollars=6, tinted=True, kind="skirt"),
    Item("gold_trousers", 26, 4200),
]

HAIR = [
    Item("buzz_cut", 1, 5, tinted=True),
    Item("bob", 1, 15, tinted=True),
    Item("spikes", 2, 30, tinted=True),
    Item("long_sweep", 1, 5, tinted=True),
    Item("ponytail", 1, 20, tinted=True),
    Item("afro", 1, 20, tinted=True),
    Item("tousled", 1, 5, tinted=True),
    Item("pigtails", 3, 55, tinted=True),
    Item("quiff", 5, 130, tinted=True),
    Item("space_buns", 6, 190, tinted=True),
    Item("mohawk", 9, dollars=4, tinted=True),
    Item("locs", 4, 85, tinted=True),
    Item("side_parting", 2, 35, tinted=True),
    Item("plaits", 8, 340, tinted=True),
    Item("mop_top", 7, 230, tinted=True),
    Item("cap", 3, 65, tinted=True, kind="hat"),
    Item("beanie", 6, 170, tinted=True, kind="hat"),
    Item("curls", 10, 520, tinted=True),
    Item("top_knot", 12, 740, tinted=True),
    Item("top_hat", 20, dollars=12, kind="hat"),
    Item("cowboy_hat", 15, 1150, kind="hat"),
    Item("long_fringe", 13, 850, tinted=True),
    Item("beehive", 18, 1600, tinted=True),
    Item("glam_mane", 23, 2700, tinted=True),
    Item("diva_waves", 27, dollars=15, tinted=True),
]

TOPS = [
    Item("vest", 1, 10, tinted=True),
    Item("sailor_stripes", 1, 20),
    Item("hoodie", 2, 40, tinted=True),
    Item("polo", 1, 15, tinted=True),
    Item("heart_tee", 1, 15),
    Item("flannel_shirt", 3, 60),
    Item("crop_top", 2, 30, tinted=True),
    Item("lightning_tee", 2, 35),
    Item("denim_jacket", 5, 150),
    Item("island_shirt", 4, 95),
    Item("football_shirt", 4, 80, tinted=True),
    Item("star_tee", 1, 5, tinted=True),
    Item("biker_jacket", 6, dollars=3),
    Item("dungarees", 6, 180),
    Item("roll_neck", 5, 120, tinted=True),
    Item("varsity_jacket", 8, 360),
    Item("tie_dye", 7, 230),
    Item("shirt_and_tie", 7, 270),
    Item("skull_tee", 3, dollars=1),
    Item("track_top", 9, 430, tinted=True),
    Item("argyle_jumper", 10, 520),
    Item("ruffle_blouse", 11, 610, tinted=True),
    Item("puffer", 12, 750, tinted=True),
    Item("waistcoat", 13, 860),
    Item("poncho", 14, 990),
    Item("corset", 15, dollars=7),
    Item("blazer", 16, 1300, tinted=True),
    Item("leopard_coat", 18, 1650),
    Item("silk_wrap", 19, 1850),
    Item("tuxedo", 20, dollars=12),
    Item("sequin_top", 22, 2400, tinted=True),
    Item("parade_jacket", 24, 3100),
    Item("space_suit", 27, 4400),
    Item("gold_jacket", 29, 5600),
    Item("royal_robe", 32, dollars=25),
]

EYES = [
    Item("buttons", 1, 5),
    Item("blue_lashes", 1, 10),
    Item("green_round", 1, 10),
    Item("smiling", 1, 15),
    Item("sleepy", 2, 25),
    Item("wink", 3, 45),
    Item("determined", 2, 30),
    Item("almond", 1, 10),
    Item("freckled", 4, 70),
    Item("cat_flick", 6, 160),
    Item("puppy", 8, 280),
    Item("smoky", 11, 540),
    Item("bright", 1, 5),
    Item("quizzical", 5, 110),
    Item("lovestruck", 9, dollars=3),
    Item("starstruck", 16, dollars=8),
    Item("butterfly", 19, 1700),
    Item("masquerade", 25, 3200),
]

LIPS = [
    Item("content", 1, 5),
    Item("grin", 1, 10),
    Item("smirk", 1, 10),
    Item("red_lips", 2, 30),
    Item("cheeky", 3, 45),
    Item("happy", 1, 5),
    Item("singing", 5, 100),
    Item("plum_lips", 9, 380),
    Item("gold_tooth", 14, dollars=5),
    Item("moustache", 4, 75, tinted=True, kind="beard"),
    Item("goatee", 2, 35, tinted=True, kind="beard"),
    Item("full_beard", 7, 220, tinted=True, kind="beard"),
    Item("handlebar", 17, 1350, tinted=True, kind="beard"),
]

GLASSES = [
    Item("round_specs", 1, 20),
    Item("bold_frames", 2, 40, tinted=True),
    Item("shades", 4, 100),
    Item("aviators", 8, 350),
    Item("cat_eyes", 6, 190, tinted=True),
    Item("heart_shades", 10, dollars=4),
    Item("cinema_glasses", 12, 700),
    Item("shutters", 15, 1100, tinted=True),
    Item("visor", 22, 2500),
    Item("star_shades", 30, dollars=20),
]

WATCHES = [
    Item("sweatband", 1, 10, tinted=True),
    Item("friendship_bracelet", 1, 15),
    Item("plastic_watch", 2, 35, tinted=True),
    Item("beads", 3, 55, tinted=True),
    Item("digital_watch", 5, 120),
    Item("leather_watch", 7, 250),
    Item("studded_cuff", 9, 410),
    Item("flower_corsage", 6, dollars=2),
    Item("bangles", 11, 600),
    Item("diver_watch", 14, 1000),
    Item("charm_bracelet", 17, 1450),
    Item("smart_watch", 21, 2200, tinted=True),
    Item("gold_watch", 25, dollars=14),
    Item("diamond_watch", 31, 7500),
]

LAYERS = [SHOES, BOTTOMS, HAIR, TOPS, EYES, LIPS, GLASSES, WATCHES]


def bake(out):
    for layer, items in enumerate(LAYERS):
        out.plist(f"ClothingItems_{layer}.plist", listing(item.record() for item in items))
