"""The furniture shop's counter, tabs and price tags, and the store that sells coins and cash."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey, light, mix, shade
from kit.svg import Picture, circle, clip, ellipse, group, line, linear, path, place, rect, star

from . import signs, things
from .icons import icon
from .panels import page
from .popups import veil
from .surfaces import LILAC, NIGHT, SAND, card, flat, glow, ground, lit, rays, shadow, twinkle
from .treasure import SILVER, WOOD, banknote, cash, coin, coin_stack, wad


def counter():
    """The tab strip over a lit shelf. Locked items are tinted black, so the wall behind them is light."""
    return Picture(
        480,
        124,
        rect(-2, 1, 484, 48, linear(VIOLET, shade(VIOLET, 0.35)), width=1.4),
        line([(0, 3), (480, 3)], light(VIOLET), 1.2),
        rect(-2, 48, 484, 58, linear((0, SAND), (0.14, CREAM), (1, mix(CREAM, WHITE, 0.5)))),
        [flat(rect, x, 49, 10, 50, PINK, opacity=0.06) for x in range(5, 480, 20)],
        flat(rect, 0, 97, 480, 8, light(WOOD, 0.55)),
        rect(-2, 104, 484, 22, linear(light(WOOD, 0.25), WOOD), width=0.9),
    )


def tabs():
    faces = {
        "instruments": place(things.guitar(), rotate=38, y=1),
        "furniture": things.sofa(PINK),
        "upable": things.table_lamp(),
        "poster": things.poster(),
        "doors": things.door(),
        "windows": things.window(),
        "walls": things.wallpaper(),
        "floors": things.floor(),
        "upgrade": things.growing_house(),
        "dollars": group(place(cash(), y=-4, scale=1.2), place(coin(10), x=8, y=8)),
    }
    plate = card(-18, -17, 36, 35, 9, mix(LILAC, WHITE, 0.5), light(VIOLET), lip=2)
    return {f"shop_icon_{name}": icon(50, 44, plate, place(face, scale=0.72)) for name, face in faces.items()}


def selected_tab():
    return Picture(
        50, 46, path("M1 46Q4 46 4 42V12Q4 1.5 14 1.5H37Q47 1.5 47 12V42Q47 46 50 46", linear(light(GOLD), GOLD))
    )


def price_tag(colour, emblem=None):
    return Picture(51, 17, rect(0.6, 0.6, 49.8, 15.8, linear(light(colour, 0.1), colour), 5, width=1), emblem)


def hue_badge():
    petal = "M0 0V-7.6A7.6 7.6 0 0 1 6.6-3.8Z"
    colours = (RED, GOLD, GREEN, TEAL, BLUE, VIOLET)
    wheel = [place(flat(path, petal, colour), rotate=60 * i) for i, colour in enumerate(colours)]
    return icon(18, 18, wheel, circle(0, 0, 7.6, None), circle(0, 0, 2.4, WHITE, width=0.8))


def expansion():
    """A house pushing outwards, with a blank front for its size. It is shown at half scale."""
    push = path("M0-8V-3.5H-5V3.5H0V8L8 0Z", lit(GREEN), width=2)
    return Picture(
        84,
        96,
        rect(55, 20, 9, 18, RED, 1, width=2),
        rect(16, 44, 52, 48, lit(CREAM), 2, width=2.2),
        path("M7 48L42 17L77 48Z", lit(PINK), width=2.2),
        circle(42, 36, 5.5, light(BLUE), width=1.8),
        place(push, x=75, y=70),
        place(push, x=9, y=70, flip=True),
        place(push, x=42, y=9.5, rotate=-90),
    )


def awning():
    """The banner over the shop that leads to the store."""
    scallops = [path(f"M{x} 43h20v2q0 6-10 6t-10-6Z", (PINK, CREAM)[x // 20 % 2], width=0.9) for x in range(0, 480, 20)]
    return Picture(
        480,
        52,
        scallops,
        rect(-2, 21, 484, 22, linear(CREAM, light(GOLD, 0.25)), width=1.4),
        place(coin(11), x=18, y=29),
        place(coin(8), x=33, y=33),
        place(cash(), x=458, y=30, scale=0.9),
    )


def dress_form():
    """The tailor's dummy under a top in the wardrobe. Its body is a little slimmer than a star's."""
    body = "M38.5 13H46V18.5Q51 19.5 51.3 25L51.4 38Q42.5 41.5 31.2 39.5L31.6 25Q32 19.5 38.5 18.5Z"
    return Picture(
        80,
        60,
        ground(41.5, 56, 14, 3.5),
        ellipse(41.5, 54, 11, 3.6, lit(WOOD)),
        rect(39.8, 36, 3.4, 18, WOOD, 1.5, width=1),
        circle(42.2, 8.8, 2.8, lit(WOOD), width=1),
        path(body, linear(CREAM, SAND, shade(SAND, 0.15), end=(1, 0)), width=1),
        path("M43.5 19Q45 29 43.5 39.5", stroke=shade(SAND), width=0.6, stroke_dasharray="1.5 1.5"),
        ellipse(42.2, 12.8, 4.4, 1.9, WOOD, width=1),
    )


def sack():
    return [
        path("M-9-14L-14-24Q0-20 14-24L9-14Z", shade(WOOD, 0.1)),
        [place(coin(5.5), x=x, y=y) for x, y in ((-6, -22), (6, -22), (0, -23))],
        path("M-9-13L-15-21Q0-16 15-21L9-13C28 0 26 22 12 23H-12C-26 22-28 0-9-13Z", lit(light(WOOD, 0.25))),
        signs.stroke("M-10-12.5Q0-10 10-12.5M7-11L13-5", 2, RED, 0.9),
        star(0, 7, 9.5, GOLD),
        things.shine("M-14-2Q-19 5-18 12"),
    ]


def chest():
    heap = [
        place(coin(6), x=x, y=y)
        for x, y in ((-7, -11), (5, -12), (-14, -6), (13, -7), (-2, -6), (-20, -1), (20, -1), (7, -2), (-10, 0))
    ]
    return [
        path("M-26 0L-28-17Q-27-25-18-25H18Q27-25 28-17L26 0Z", WOOD),
        path("M-22 0L-23.5-16Q-23-21-17-21H17Q23-21 23.5-16L22 0Z", shade(RED, 0.4), width=0.8),
        heap,
        rect(-27, 1, 54, 23, lit(WOOD), 3),
        path("M-26 10H26M-26 17H26", stroke=shade(WOOD), width=0.8),
        [rect(x, 1, 6, 23, lit(GOLD), width=0.9) for x in (-21, 15)],
        rect(-5, 1, 10, 12, lit(GOLD), 2.5),
        path("M0 5.5V9", width=2),
    ]


def briefcase():
    return [
        path("M-25 4L-27-22Q-27-25-24-25H24Q27-25 27-22L25 4Z", lit(VIOLET)),
        path("M-22 2L-23.5-21.5H23.5L22 2Z", NIGHT, width=0.8),
        [place(wad(0, 0), x=x, y=y, scale=0.78) for y in (3, -2, -7) for x in (-11, 11)],
        rect(-29, 7, 58, 15, lit(VIOLET), 3),
        [rect(x, 7, 6, 6, GOLD, 1, width=0.8) for x in (-21, 15)],
        signs.stroke("M-7 14V19H7V14", 1.8, GOLD, 0.9),
    ]


def safe():
    return [
        [rect(x, 20, 7, 5, NIGHT, 1) for x in (-24, 9)],
        rect(-28, -25, 48, 47, lit(SILVER), 5),
        rect(-23, -20, 38, 37, NIGHT, 2),
        [place(wad(0, 0), x=-4, y=y, scale=0.92) for y in (10, 4, -2, -8)],
        path("M16-21L34-25V25L16 18Z", lit(shade(SILVER, 0.12))),
        ellipse(26, -1, 5, 8, GOLD),
        path("M26-8V6M21.5-1H30.5", width=0.9),
        place(wad(0, 0), x=-22, y=21, scale=0.8),
    ]


def packs():
    """Four ever larger heaps of coins, then four of cash."""
    heaps = (
        [coin_stack(-7, 14, 4), place(coin(11), x=11, y=11)],
        [coin_stack(0, 9, 8), coin_stack(-20, 14, 5), coin_stack(20, 13, 4), place(coin(10), x=3, y=14)],
        [sack(), coin_stack(-25, 17, 3), place(coin(8), x=24, y=16)],
        [chest(), coin_stack(-28, 19, 2), place(coin(7), x=30, y=18)],
        [place(banknote(), x=x, y=y, rotate=turn, scale=1.3) for x, y, turn in ((-6, 0, -28), (0, 4, -10), (5, 10, 8))],
        [place(wad(-13, 12), wad(14, 13), wad(-11, 6), wad(13, 7), wad(0, -1), scale=1.1)],
        briefcase(),
        safe(),
    )
    glints = [twinkle(-32, -12, 4.5), twinkle(34, -19, 3.5)]
    return {f"purchase_{i}": icon(84, 58, ground(0, 22, 32, 4.5), heap, glints) for i, heap in enumerate(heaps)}


def store():
    """Holds the four niches, because the frame that the player taps is drawn over what stands in them."""

    def niche(x):
        back = flat(rect, x - 51, 104, 102, 124, linear(light(VIOLET, 0.15), mix(VIOLET, PINK, 0.6)), 11)
        return [back, clip(back, rays(x, 162, 100, 12, WHITE, opacity=0.14)), glow(x, 162, 44, opacity=0.6)]

    return Picture(
        480,
        320,
        veil(),
        shadow(6, 44, 468, 240, 16, 2),
        rect(5, 40, 470, 242, VIOLET, 16, width=1.5),
        clip(rect(6, 41, 468, 240, WHITE, 15), glow(240, 80, 170, PINK), rays(240, 110, 300, 28, CREAM, opacity=0.16)),
        page(10, 96, 460, 181),
        [niche(73 + 112 * i) for i in range(4)],
    )


def pictures():
    holder = [rect(3, 3, 102, 124, None, 11, stroke=colour, width=width) for colour, width in ((INK, 4.6), (GOLD, 2.4))]
    offer = [
        card(14, 5, 440, 28, 14, light(GREEN, 0.7), GREEN),
        [place(cash(), x=x, y=18, scale=0.8) for x in (36, 432)],
    ]
    return {
        **tabs(),
        **packs(),
        "shop_background": counter(),
        "shop_icon_selected": selected_tab(),
        "shop_purchase_bar": awning(),
        "shop_price_blank": price_tag(shade(TEAL, 0.45)),
        "shop_price_level_2": price_tag(mix(grey(0.45), VIOLET, 0.25)),
        "shop_price_coin": price_tag(INK, place(coin(5), x=5.8, y=8.5)),
        "shop_price_cash": price_tag(INK, place(banknote(), x=7.8, y=8.5, scale=0.46, rotate=-14)),
        "shop_hue": hue_badge(),
        "shop_item_expand": expansion(),
        "icon_notop": icon(56, 64, signs.barred_circle(light(RED, 0.2)), scale=1.7),
        "top_holder": dress_form(),
        "purchases_background": store(),
        "buyHolder": Picture(108, 130, holder),
        "purchase_bar": Picture(468, 40, offer),
    }
