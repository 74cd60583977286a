"""The docks' tiles, the small icons beside numbers and news, the awards and the sparkles."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, PINK, RED, TEAL, VIOLET, WHITE, grey, light, shade
from kit.svg import Picture, circle, define, element, group, path, place, radial, star

from . import signs, things
from .surfaces import flat, glow, key, lit, rays, shadow, twinkle
from .treasure import AMBER, BRONZE, DIAMOND, SILVER, cash, coin, fame_star, record


def icon(w, h, *shapes, scale=1):
    return Picture(w, h, place(*shapes, x=w / 2, y=h / 2, scale=scale))


def tile(colour, thing):
    return group(shadow(-25, -24, 50, 52, 14), key(-26.5, -28, 53, 53, colour, 14), place(thing, y=-2.5, scale=1.04))


def unavailable(shapes):
    drain = element("feColorMatrix", type="saturate", values=0.08)
    return group(shapes, filter=define("filter", drain))


def docks():
    tiles = {
        "shop": (PINK, things.sofa()),
        "wardrobe": (TEAL, place(things.shirt(), y=1)),
        "phone": (BLUE, things.phone()),
        "friends": (GOLD, things.friends()),
        "poster": (GREEN, things.poster()),
        "studio": (VIOLET, things.headphones_on_record()),
        "exit": (BLUE, things.way_out()),
        "record": (RED, things.studio_microphone()),
        "vinyl": (VIOLET, things.record_sleeve()),
        "band": (BLUE, things.band()),
        "instruments": (TEAL, things.instruments()),
    }
    # The docks' captions reach to the foot of the screen: the tiles are short enough to lift their
    # descenders ("Shop", "Boutique", "Superjam") clear. The jam captions stand 7 points higher on their
    # pictures than the others do.
    found = {f"hud_icon_{name}": icon(60, 56, tile(*face), scale=0.97) for name, face in tiles.items()}
    for name, face in {"jam": tile(TEAL, things.jam()), "super_jam": tile(VIOLET, things.super_jam())}.items():
        found[f"hud_icon_{name}"] = icon(60, 70, face)
        found[f"hud_icon_{name}_2"] = icon(60, 70, unavailable(face))
    found["objective_music_icon"] = icon(60, 60, tile(VIOLET, place(things.beamed_quavers(GOLD), scale=1.35)))
    found["objective_special_icon"] = icon(60, 60, tile(BLUE, things.trophy()))
    return found


def news():
    """These sit high in their pictures, clear of the message that starts beneath them."""
    subjects = {
        "royalties": things.crown(),
        "jam": place(things.guitar(RED), rotate=42, scale=1.1),
        "song": record(18),
        "poster": things.poster(),
        "mail": things.envelope(),
        "news": things.megaphone(),
        "cash": place(cash(), scale=1.3),
    }
    return {f"news_icon_{name}": icon(28, 30, place(thing, y=-3, scale=0.58)) for name, thing in subjects.items()}


def ribbons(colour):
    tail = path("M-5 0H5V22L0 18L-5 22Z", lit(colour))
    return [place(tail, rotate=angle) for angle in (-26, 26)]


def sales_awards():
    """Each award twice: as a mark on the sales bar and as a medal in the song history."""
    awards = {
        "gold": record(14, GOLD, RED),
        "platinum": record(14, SILVER, BLUE),
        "multi": group(
            [
                place(record(11.5, metal, VIOLET), x=x, y=y)
                for metal, x, y in ((SILVER, -6, -2), (SILVER, 6, -2), (DIAMOND, 0, 3))
            ]
        ),
    }
    found = {}
    for (name, award), ribbon in zip(awards.items(), (RED, BLUE, VIOLET)):
        found[f"studio_{name}_coin"] = icon(30, 24, award, scale=0.75)
        found[f"song_{name}_coin"] = icon(42, 44, place(ribbons(ribbon), award, twinkle(10, -10, 5), y=-4))
    return found


def rosette(colour, ribbon, sign):
    return icon(
        32,
        38,
        place(
            place(ribbons(ribbon), scale=0.88),
            star(0, 0, 14, shade(colour, 0.15), points=14, inner=0.84),
            circle(0, 0, 10, lit(colour), width=0.7),
            place(sign, scale=0.85),
            y=-3.5,
        ),
    )


def poster_places():
    looks = ((GOLD, RED), (SILVER, BLUE), (BRONZE, GREEN), (TEAL, VIOLET))
    found = {f"position_{n}": rosette(*look, signs.digit(n)) for n, look in enumerate(looks, 1)}
    return {"position_0": rosette(grey(0.62), grey(0.45), place(signs.cross(), scale=0.7)), **found}


def return_timers():
    dials = ((GREEN, 0.12), (GOLD, 0.35), (AMBER, 0.62), (RED, 0.9))
    return {f"timer_{n}": icon(48, 48, things.stopwatch(*dial), scale=1.1) for n, dial in enumerate(dials, 1)}


def starburst():
    def fading(colour):
        stops = [element("stop", offset=at, stop_color=colour, stop_opacity=a) for at, a in ((0.1, 0.95), (1, 0))]
        return define("radialGradient", stops, cx=0, cy=0, r=140, gradientUnits="userSpaceOnUse")

    glints = [place(twinkle(0, -62 - i * 23 % 55, 4 + i % 3 * 2), rotate=i * 40) for i in range(9)]
    return icon(280, 280, rays(0, 0, 140, 14, fading(light(GOLD, 0.55))), glow(0, 0, 85), glints)


def spinner():
    dots = [
        place(flat(circle, 0, -11.5, 1.5 + i * 0.25, VIOLET, opacity=0.25 + i / 10), rotate=45 * i) for i in range(7)
    ]
    return icon(32, 32, dots, place(star(0, -10.5, 4.8, GOLD, width=0.8), rotate=315))


def window_icon():
    return icon(
        64,
        64,
        key(-30, -30, 60, 60, VIOLET, 15),
        glow(0, -2, 28, PINK),
        place(fame_star(24), y=0.5),
        place(things.microphone(), x=3, y=3, rotate=-24, scale=0.85),
    )


def pictures():
    return {
        **docks(),
        **news(),
        **sales_awards(),
        **poster_places(),
        **return_timers(),
        "icon_coin": icon(26, 26, coin()),
        "icon_dollar": icon(32, 28, cash()),
        "fame_star": icon(30, 30, place(fame_star(14.5), y=1)),
        "practice_icon_coin": icon(20, 17, coin(7.8)),
        "practice_icon_star": icon(20, 18, place(fame_star(9), y=0.9)),
        "interaction_icon_clock": icon(22, 26, things.stopwatch(BLUE), scale=0.52),
        "interaction_note_1": icon(20, 24, things.quaver(GOLD), scale=0.88),
        "interaction_note_2": icon(26, 26, things.beamed_quavers(TEAL), scale=0.88),
        "friend_jam_all": icon(32, 28, cash(), place(things.quaver(GOLD), x=9, y=4, scale=0.65), scale=0.95),
        "friend_sparkle_v2": icon(22, 22, glow(0, 0, 10, GOLD), twinkle(0, 0, 11, GOLD), twinkle(0, 0, 7)),
        "friends_star": icon(
            72,
            70,
            place(
                star(0, 0, 25, lit(GOLD), inner=0.62, width=1.5),
                flat(star, 0, 0, 20, radial(CREAM, light(GOLD)), inner=0.64),
                twinkle(15, -16, 5),
                rotate=-13,
            ),
        ),
        # The count is written 3 points below the middle.
        "objective_badge": icon(
            26, 24, circle(0, 2.6, 8.8, lit(RED)), circle(0, 2.6, 7.4, None, stroke=WHITE, width=0.6, opacity=0.6)
        ),
        "profile_icon_mail": icon(62, 60, tile(PINK, things.envelope()), scale=0.92),
        "profile_icon_facebook": icon(62, 56, tile(BLUE, things.speech_bubbles()), scale=0.92),
        "starburst": starburst(),
        "particle_coin": icon(12, 12, coin(5.4)),
        "particle_spark": icon(12, 12, glow(0, 0, 6, GOLD), twinkle(0, 0, 6, CREAM)),
        "dialog_spinner": spinner(),
        "window_icon": window_icon(),
    }
