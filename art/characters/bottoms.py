"""Trousers, drawn as one leg that the game shows twice, and skirts, drawn whole."""

from kit.palette import CREAM, GOLD, INK, PINK, RED, TEAL, WHITE, grey, light, shade

from . import fabrics
from .body import SKIRT_HEM
from .drawing import CHARCOAL, CLOTH, DENIM, ORANGE, SILVER, TRIM
from .drawing import crease, dot, flat, flower, oval, patch, solid, stroke, without

ANKLE = 106.4
SKIRT = "M29.6 85H51L56 94Q46 98.6 38 99.7Q30 100.4 24.4 97.6Z"
SKIRT_EDGE = "M56 94Q46 98.6 38 99.7Q30 100.4 24.4 97.6"


def trouser_leg(colour, *details, hem=ANKLE, width=4.4, cuff=None):
    """`width` is half the leg's width at its hem."""
    outline = f"M29.4 85H39.8L39.5 97L{34.6 + width} {hem}Q34.6 {hem + 2} {34.6 - width} {hem}L29.6 97Z"
    turn_up = cuff and [
        stroke(f"M26 {hem - 2.4}q8.6 3.4 17.2 0", INK, 4, opacity=0.4),
        stroke(f"M26 {hem - 2}q8.6 3.4 17.2 0", cuff, 3.8),
    ]
    return solid(outline, colour, details, turn_up, depth=1.5, contour=0.9)


def _pocket(pose, thread):
    return stroke("M30 95q3.4 -.4 3.8 -4" if pose.front else "M33.4 92.4h4.2v3l-2.1 1l-2.1 -1Z", thread, 0.5)


def shorts(pose):
    return trouser_leg(CLOTH, _pocket(pose, grey(0.5)), hem=SKIRT_HEM - 0.4, width=5.3, cuff=grey(0.82))


def joggers(pose):
    return trouser_leg(
        grey(0.84), stroke("M31 85V106M32.8 85V106", WHITE, 0.9), crease("M35 100q2 1 3.4 0"), width=4, cuff=grey(0.5)
    )


def jeans(pose):
    fade = flat(oval(35.4, 98, 2.2, 4.6), light(DENIM, 0.16))
    return trouser_leg(DENIM, fade, _pocket(pose, GOLD), cuff=light(DENIM, 0.55))


def ripped_jeans(pose):
    leg = trouser_leg(light(DENIM, 0.45), _pocket(pose, DENIM), stroke("M32 103.4h3M35 93.6h3", WHITE, 0.7), width=4)
    if not pose.front:
        return leg
    hole = oval(35.4, 98.6, 2.5, 1.7)
    return [without(hole, leg), stroke(hole, WHITE, 0.6), stroke("M33 98.6h4.8", WHITE, 0.4)]


def cargo_trousers(pose):
    blotches = fabrics.scatter(
        lambda x, y: [flat(oval(x, y, 2.2, 1.2), "#566b36"), dot(x + 2, y + 2, 1, "#c9c184")], 6.4
    )
    pouch = [patch("M28.6 95.4h5v5.4h-5Z", "#93a35e"), patch("M28.4 95h5.4v2h-5.4Z", "#566b36")]
    return [trouser_leg("#809450", blotches, width=5), pouch]


def surf_shorts(pose):
    blooms = fabrics.scatter(lambda x, y: flower(x, y, 2.1, CREAM, PINK), 6)
    return trouser_leg(ORANGE, blooms, stroke("M28 102q6.6 2.4 13 0", TEAL, 2.4), hem=102, width=5.4)


def flares(pose):
    gusset = flat("M32 98L27 109H34Z", TRIM)
    return trouser_leg(CLOTH, gusset, crease("M36 88V109"), flower(36.4, 102, 1.8, TRIM, WHITE), hem=107.4, width=7.2)


def tartan_trousers(pose):
    return trouser_leg(RED, fabrics.tartan("#142a52", GOLD, 4.6), stroke("M30 92q2 7 7 1", SILVER, 0.9), width=4.1)


def leather_trousers(pose):
    studs = [dot(31.2, 92 + 2.6 * i, 0.55, SILVER) for i in range(6)]
    return trouser_leg(CHARCOAL, studs, stroke("M35.6 92v4.6M35.4 99.4v3.6", WHITE, 1.1, opacity=0.5), width=3.9)


def pinstripes(pose):
    return trouser_leg("#39427c", fabrics.stripes(SILVER, 2.2, 0.35), width=4.8, cuff="#4d5899")


def gold_trousers(pose):
    return trouser_leg(GOLD, fabrics.sequins("#e0921c"), stroke("M30.8 85V98L29 108", WHITE, 1), hem=107, width=6)


def pleated_skirt(pose):
    pleats = [flat(f"M{30 + 4.2 * i} 85l{(i - 2.6) * 1.9 - 1:g} 16h2.4Z", grey(0.72)) for i in range(6)]
    return solid(SKIRT, CLOTH, pleats, stroke(SKIRT_EDGE, grey(0.4), 0.8, transform="translate(0 -2.2)"))


def denim_skirt(pose):
    outline = "M29.4 85H51.4L53 95.4Q46 98.6 38 99.7Q32 100.2 27.6 98.8Z"
    fastening = [stroke("M42 86V99", shade(DENIM), 0.7), [dot(43.6, y, 0.75, GOLD) for y in (91.6, 94, 96.4)]]
    pockets = stroke("M33 92h5v3l-2.5 1l-2.5 -1ZM44 91h5v3l-2.5 1l-2.5 -1Z", GOLD, 0.5)
    return solid(outline, DENIM, stroke(SKIRT_EDGE, light(DENIM, 0.6), 2.4), fastening if pose.front else pockets)


def _scallops(lift, size):
    hem = ((25, 95.6), (29, 97.2), (33.4, 97.6), (37.8, 97.4), (42.2, 96.6), (46.6, 95.4), (51, 94), (55, 92.4))
    return [oval(x, y - lift, size) for x, y in hem]


def polka_skirt(pose):
    petticoat = solid(_scallops(0, 2.4), WHITE, depth=0.6, contour=0.7)
    outline = "M29.6 85H51Q56 88 57.4 92Q46 97.4 38 97.8Q29 98.2 22.8 95.4Q25 89 29.6 85Z"
    return [petticoat, solid(outline, RED, fabrics.polka(WHITE, 4.6, 1))]


def tutu(pose):
    tiers = ((0.3, grey(0.8), "M29.6 85H51L55 92L25 96Z"), (3.4, CLOTH, "M29.6 85H51L55 89L25 93Z"))
    tulle = [crease(f"M{31 + 3.6 * i} 88l{(i - 2.6) * 2:g} 9", 0.4) for i in range(6)]
    return [solid([yoke, *_scallops(lift, 2.8)], tone, tulle, depth=0.8, contour=0.7) for lift, tone, yoke in tiers]
