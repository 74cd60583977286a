"""Shirts, jumpers and jackets. Each is a function of the pose, so fans and reporters can wear them too."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, grey, light, shade
from kit.svg import circle, place, rect, star

from . import fabrics
from .drawing import CHARCOAL, CLOTH, DENIM, ORANGE, SILVER, TRIM
from .drawing import bolt, capsule, cloud, cord, crease, dot, flat, flower, heart, oval, patch, solid, sparkle
from .drawing import stroke, without

NAVY = "#2f3f86"
SHORT, ELBOW, LONG = 0.42, 0.66, 0.9
CREW, SCOOP = "Q42.5 75 48 66", "C36 76 48 76 48 66"
VEE, CLOSED = "L42.5 75L48 66", "V63H48V66"


def trunk(neck=CLOSED, hem=90, ease=0.0):
    """The outline of a top without its sleeves; `ease` widens it at the hem."""
    left, right = 28.6 - ease, 52 + ease
    return f"M36 66{neck}Q51.4 67 51.6 73L{right} {hem - 2}Q42 {hem + 2} {left} {hem}L29.4 73Q29.6 67 36 66Z"


def sleeve(arm, length, colour, *details, girth=3.5, flare=0.0, cuff=None):
    outer, inner = arm.across(length, girth + flare)
    top, bottom = arm.across(0, girth)
    outline = f"M{top}A{girth} {girth} 0 0 1 {bottom}L{inner}L{outer}Z"
    band = cuff and stroke("M{}L{}".format(*arm.across(length, 8)), cuff, 3.6)
    return solid(outline, colour, details, band, depth=1.1, contour=0.9)


def garment(pose, colour, *, neck=CREW, hem=90, ease=0.0, arms=SHORT, fabric=(), front=(), back=(), **sleeves):
    """A top of one fabric with details on its front or back. Further keywords shape the sleeves."""
    if not pose.front and neck != CLOSED:
        neck = "Q42 71 48 66"
    body = solid(trunk(neck, hem, ease), colour, fabric, front if pose.front else back)
    if not arms:
        return without(capsule(pose.near.at(-0.05), pose.near.wrist, 2.2), body)
    colour, fabric = (sleeves.pop("sleeves"), ()) if "sleeves" in sleeves else (colour, fabric)
    far, near = (sleeve(arm, arms, colour, fabric, **sleeves) for arm in (pose.far, pose.near))
    return [far, body, near]


def waistband(colour, hem=90):
    return stroke(f"M26 {hem - 1}Q42 {hem + 1.4} 54 {hem - 3.4}", colour, 2.8)


def neckband(colour):
    return stroke(f"M36 66{CREW}", colour, 4.4)


def buttons(colour, *heights, x=43):
    return [circle(x, y, 0.8, colour, width=0.35) for y in heights]


def collar(pose, colour):
    if pose.front:
        return patch("M35 66.5L38.4 74.4L42.6 70.6L46.4 74L49.4 66.5L42.6 70Z", colour, 0.7)
    return patch("M34.5 66H49.5L50 70Q42 73 34 70.4Z", colour, 0.7)


def open_front(under, lapel, *details):
    """The gap of an open jacket, with what is worn under it, between two lapels."""
    return [
        patch("M37 62H48L46.4 78L47 94H39L39.4 78Z", under),
        details,
        patch("M37 66L33.6 71.6L36.4 73L35.4 75L39.6 81Z", lapel),
        patch("M48 66L51 71L48.8 72.6L49.6 74.4L46.2 80.4Z", lapel),
    ]


def buttoned_front(shirt, lapel, *details):
    """The chest of a closed jacket."""
    return [
        patch("M35 62H50L43 83Z", shirt),
        details,
        patch("M36.4 66L33.4 72L36.2 73.4L35.4 75.4L43 84Z", lapel),
        patch("M48.6 66L51.2 71.4L49 73L49.6 74.8L43 84Z", lapel),
        stroke("M43 84V92", width=0.6),
    ]


def tie(colour):
    return [patch("M42.8 72L40.8 82L43 85L45.2 82Z", colour), patch("M41.2 70.4H44.4L43.7 73.2H41.9Z", colour)]


def bow_tie(colour):
    return [patch("M42.7 72L38.6 69.8V74.4ZM42.7 72L46.6 69.8V74.2Z", colour), circle(42.7, 72, 1, colour, width=0.5)]


BACK_SEAM = crease("M42 70V92")
HEM_FOLDS = crease("M33 86.5q2 1.2 4 .8M47 84.6q1.6 .2 2.6 -.8", 0.6)


def vest(pose):
    ribs = fabrics.stripes(grey(0.86), 2.2, 0.6)
    return garment(pose, CLOTH, neck=SCOOP, arms=None, fabric=ribs, front=stroke(f"M36 66{SCOOP}", TRIM, 4))


def sailor_stripes(pose):
    scarf = patch("M42.5 72L39 78L42.5 76L46.5 77.6Z", RED), patch("M35.5 66.5Q42.5 77 49 66.5Q42.5 72 35.5 66.5Z", RED)
    flap = patch("M34 66H50V75Q42 77 34 76Z", NAVY), stroke("M35.6 69V74.4Q42 75.2 48.4 73.8V69", WHITE, 0.6)
    shirt = garment(pose, WHITE, arms=ELBOW, fabric=fabrics.hoops(NAVY, 3.8, 1.6))
    return [shirt, scarf if pose.front else flap]


def hoodie(pose):
    pouch = patch("M37.5 81H47.5L50 86.4Q42 88.4 35 87.4Z", grey(0.86))
    top = garment(pose, CLOTH, neck=CLOSED, hem=91, arms=LONG, cuff=TRIM, fabric=waistband(TRIM, 91), front=pouch)
    if pose.front:
        hood = solid("M31 65Q31 72 42.6 73Q52 71 52 65Z", grey(0.88), depth=0.8, contour=0.8)
        return [top, cord("M39.6 73V78M45.6 73V77.4", WHITE, 0.6), hood]
    return [top, solid("M32 65Q31 77 42 80Q52 76 51.5 65Z", grey(0.9), crease("M42 71V80M35 69Q42 75 49 69"))]


def polo(pose):
    placket = [patch("M41.4 70H44.2V78.4H41.4Z", grey(0.86)), buttons(WHITE, 74, 76.6, x=42.8)]
    band = stroke("M26 81Q42 84 54 79", TRIM, 3)
    return [garment(pose, CLOTH, cuff=TRIM, fabric=band, front=placket), collar(pose, TRIM)]


def heart_tee(pose):
    motif = [heart(42.5, 80, 5.2, RED), stroke("M39 78.2q.2 -1.6 1.4 -1.6", WHITE, 0.8), neckband(PINK)]
    return garment(pose, "#ffd3e2", cuff=PINK, front=motif, back=heart(42, 75, 2, RED))


def flannel_shirt(pose):
    opening = [patch("M39 62H46.4V94H39.6Z", CREAM), buttons(CREAM, 78, 82, 86, x=37.8)]
    shirt = garment(pose, RED, hem=91, arms=ELBOW, cuff=light(RED), fabric=fabrics.tartan(INK, GOLD), front=opening)
    return [shirt, collar(pose, shade(RED))]


def crop_top(pose):
    knot = patch("M44 81.4l-3.4 4l3.4 -1.4l3.4 1.2Z", CLOTH), circle(44, 81.6, 1.5, CLOTH, width=0.6)
    top = garment(pose, CLOTH, neck=SCOOP, hem=81.5, arms=0.26, flare=0.8, fabric=fabrics.polka(TRIM, 4, 0.7))
    return [top, pose.front and knot]


def lightning_tee(pose):
    motif = [dot(42.5, 80.4, 5.8, VIOLET), bolt(42.5, 80.4, 7, GOLD), neckband(VIOLET)]
    return garment(pose, CREAM, arms=ELBOW, sleeves=VIOLET, front=motif, back=[bolt(42, 77, 3.4, GOLD), HEM_FOLDS])


def denim_jacket(pose):
    blue = light(DENIM, 0.22)
    pocket = [patch("M32.6 78h4.6v4l-2.3 1l-2.3 -1Z", light(blue, 0.2), 0.5), buttons(GOLD, 79.4, x=34.9)]
    front = [open_front(WHITE, CREAM, stroke("M40 78h6M40 82h6M40 86h6", RED, 1.2)), pocket]
    back = [stroke("M29 74Q42 77 52 73", GOLD, 0.5), flower(42, 81.4, 4, PINK, GOLD)]
    jacket = garment(pose, blue, arms=LONG, cuff=CREAM, fabric=waistband(DENIM), front=front, back=back)
    return [jacket, not pose.front and collar(pose, CREAM)]


def island_shirt(pose):
    def bloom(x, y):
        return [flat(oval(x + 3.4, y + 2, 2.2, 1), "#0f8f7e"), flower(x, y, 2.7, PINK if x % 18 < 9 else CREAM, GOLD)]

    front = [stroke("M42.8 75V92", width=0.5), buttons(CREAM, 79, 83, 87, x=44)]
    shirt = garment(pose, TEAL, neck=VEE, hem=91, ease=0.6, flare=0.8, fabric=fabrics.scatter(bloom, 9), front=front)
    return [shirt, collar(pose, light(TEAL))]


def football_shirt(pose):
    crest = patch("M44.6 76h4v2.6q0 2 -2 2.8q-2 -.8 -2 -2.8Z", WHITE)
    number = [flat("M35 73H49V87H35Z", CLOTH), stroke(oval(42, 77.6, 2.2) + oval(42, 82.4, 2.6), grey(0.25), 1.6)]
    front = [stroke(f"M36 66{VEE}", grey(0.25), 4.4), crest]
    fabric = fabrics.stripes(grey(0.42), 6.6, 3.2)
    return garment(pose, CLOTH, neck=VEE, sleeves=CLOTH, cuff=grey(0.25), fabric=fabric, front=front, back=number)


def star_tee(pose):
    motif = [star(42.6, 80.6, 6.2, PINK, width=0.7), star(42.6, 80.6, 2.6, GOLD, stroke=None), neckband(PINK)]
    return garment(pose, WHITE, cuff=PINK, front=motif, back=[star(42, 76, 2.8, PINK, width=0.5), HEM_FOLDS])


def biker_jacket(pose):
    studs = [dot(x, y, 0.6, SILVER) for x, y in ((35.4, 71.4), (37, 75.4), (49.4, 71), (48.2, 74.8))]
    front = [open_front(RED, light(CHARCOAL, 0.2)), studs, stroke("M32.4 83l4 -2M39 82V90", SILVER, 0.7)]
    wing = patch("M0 0Q4 -5 9 -4.4Q8 -1.6 6 -1.2Q6 1 3.6 1Q3 3 0 2.6Z", WHITE, 0.4)
    back = [[place(wing, x=42, y=79, flip=flip) for flip in (False, True)], heart(42, 80, 2.6, RED)]
    return garment(pose, CHARCOAL, arms=LONG, cuff=SILVER, fabric=waistband(INK), front=front, back=back)


def dungarees(pose):
    bib = patch("M26 84Q35 85 36 76H49Q49.4 82 54 82V95H26Z", DENIM)
    pocket = patch("M39.6 79.6h6v3.4q-3 2.4 -6 0Z", light(DENIM, 0.25), 0.5)
    front = [
        cord("M37.4 77L34.6 66M47.6 77L49 66", DENIM, 1.8),
        bib,
        pocket,
        [dot(x, 77.4, 1, GOLD) for x in (37.6, 47.4)],
    ]
    back = [cord("M35 66L46 85M49 66L38 85", DENIM, 1.8), patch("M26 84Q42 85 54 82V95H26Z", DENIM)]
    return garment(pose, GOLD, fabric=fabrics.hoops(CREAM, 3.4, 1.2), front=front, back=back)


def roll_neck(pose):
    cables = [crease(f"M{x} 72" + "q2 1.6 0 3.2q-2 1.6 0 3.2" * 3) for x in (36, 42.5, 48.5)]
    knit = [cables, waistband(grey(0.8), 91)]
    jumper = garment(pose, CLOTH, neck=CLOSED, hem=91, arms=LONG, girth=3.8, cuff=grey(0.8), front=knit, back=knit)
    ribs = fabrics.stripes(TRIM, 1.8, 0.5)
    return [jumper, solid("M35 64H49.4V70.6Q42.4 74.4 35 71Z", CLOTH, ribs, depth=0.8, contour=0.8)]


def varsity_jacket(pose):
    front = [neckband(CREAM), stroke("M43 70V92", width=0.5), buttons(CREAM, 75, 79, 83, x=44.6)]
    front += [star(37.4, 78, 3.4, GOLD, width=0.5)]
    band = [waistband(CREAM), stroke("M26 89Q42 91.4 54 86.6", GOLD, 0.8)]
    back = star(42, 79, 6, GOLD, stroke=CREAM, width=0.8)
    return garment(
        pose, "#b8304f", arms=LONG, girth=3.9, sleeves=CREAM, cuff="#b8304f", fabric=band, front=front, back=back
    )


def tie_dye(pose):
    colours = (PINK, VIOLET, BLUE, GREEN, GOLD, ORANGE, PINK)
    rings = [flat(cloud(42, 80, 19 - 3 * i, 19 - 3 * i, 18 - 2 * i, 1.7), colour) for i, colour in enumerate(colours)]
    return garment(pose, ORANGE, neck=SCOOP, hem=91.5, ease=1, arms=0.5, flare=1, fabric=rings)


def shirt_and_tie(pose):
    fabric = fabrics.stripes(WHITE, 2.4, 0.5)
    shirt = garment(pose, "#b7dcff", arms=LONG, cuff=WHITE, fabric=fabric, back=crease("M30 74Q42 76 52 73"))
    return [shirt, collar(pose, WHITE), pose.front and [tie(RED), stroke("M42 78l2 -1.4M41.6 81.4l3 -2", GOLD, 0.7)]]


def skull_tee(pose):
    skull = [
        flat([oval(42.5, 79, 4.6, 4), "M39.8 81h5.4v4.4h-5.4Z"], CREAM),
        [dot(x, 79.6, 1.25, INK) for x in (40.6, 44.4)],
    ]
    teeth = stroke("M41.6 83.6v2M43.4 83.6v2", width=0.5)
    bones = stroke("M38 76L46 84M46 76L38 84", CREAM, 1.5)
    under = [sleeve(arm, LONG, WHITE, fabrics.hoops(VIOLET, 3, 1.5), girth=3) for arm in (pose.far, pose.near)]
    return [under, garment(pose, CHARCOAL, front=[skull, teeth], back=bones)]


def track_top(pose):
    chevron = [flat("M26 72L43 79L54 72V77L43 84L26 77Z", grey(0.35)), stroke("M26 79L43 86L54 79", TRIM, 1)]
    zip_ = [cord("M43 66V91", WHITE, 0.4), rect(42, 73, 2, 3, WHITE, 0.6, width=0.5)]
    fabric = [chevron, waistband(grey(0.35))]
    return garment(pose, CLOTH, neck=CLOSED, arms=LONG, sleeves=CLOTH, cuff=grey(0.35), fabric=fabric, front=zip_)


def argyle_jumper(pose):
    def diamond(x, y):
        return flat(f"M{x} {y - 3.2}l2.6 3.2l-2.6 3.2l-2.6 -3.2Z", GOLD if round(y / 6) % 2 else CREAM)

    fabric = [fabrics.scatter(diamond, 7.5), waistband("#1f6e52")]
    front = [patch("M35 62H50V66L42.6 77L35 66Z", WHITE), stroke("M35 67L42.6 77L50 67", "#1f6e52", 1.6)]
    return [
        garment(pose, "#2f9a6c", arms=LONG, sleeves=WHITE, cuff=SILVER, fabric=fabric, front=front),
        collar(pose, WHITE),
    ]


def ruffle_blouse(pose):
    puffs = [solid(oval(*arm.at(0.12), 4.6), CLOTH, depth=1.2, contour=0.9) for arm in (pose.far, pose.near)]
    peplum = solid([oval(29.6 + 4.3 * i, 89.6 - 0.09 * i * i, 3) for i in range(6)], grey(0.9), depth=0.8, contour=0.8)
    frills = [
        solid(cloud(42.8, y, w, 0.8, 6, 1.3), WHITE, depth=0.6, contour=0.5)
        for y, w in ((80, 1.2), (76.6, 2.2), (73, 3.2))
    ]
    lacing = crease("M40 74l4 3l-4 3l4 3M44 74l-4 3l4 3l-4 3")
    body = solid(trunk(CLOSED, 87), CLOTH, waistband(TRIM, 87), frills if pose.front else lacing)
    return [puffs[0], peplum, body, puffs[1]]


def puffer(pose):
    quilting = [fabrics.hoops(grey(0.6), 5, 0.7), fabrics.hoops(WHITE, 5, 1.3, transform="translate(0 1.8)")]
    shape = dict(neck=CLOSED, hem=92, ease=1.4, arms=LONG, girth=4.5)
    coat = garment(pose, grey(0.88), fabric=quilting, front=cord("M43 70V93", TRIM, 0.6), **shape)
    return [coat, solid(capsule((35, 68.4), (48.6, 68), 3.3), CLOTH, depth=1, contour=0.8)]


def waistcoat(pose):
    plum = "#7b3f98"
    front = [patch("M36 62H49L42.8 79Z", WHITE), stroke("M42.8 79V88l-3 4M42.8 88l3 3", width=0.6), bow_tie(GOLD)]
    front += [buttons(GOLD, 81, 84, 87, x=44.2), stroke("M34 82.6q3.6 5 8.4 1.4", GOLD, 0.7)]
    back = [flat(trunk(), light(plum, 0.25)), cord("M36 84H48", plum, 1.4), rect(40.6, 82.6, 2.8, 2.8, GOLD, width=0.5)]
    return garment(pose, plum, arms=ELBOW, sleeves=WHITE, cuff=SILVER, front=front, back=back)


def poncho(pose):
    weave = [
        stroke(f"M18 {y}L42 {y + 12}L62 {y - 1}", c, 2)
        for y, c in ((66, CREAM), (71, TEAL), (74, GOLD), (79, "#b8304f"))
    ]
    tassels = "".join(f"M{22 + 3.3 * i:g} {93.6 - abs(i - 6) * 1.9:g}v3" for i in range(12))
    cape = solid("M35 65H48Q54 68 60 82L42 94L21 82Q26 68 35 65Z", ORANGE, weave, fabrics.zigzag(73, INK, 0.6))
    return [garment(pose, CREAM, arms=LONG), cord(tassels, GOLD, 0.7), cape]


def corset(pose):
    lace = [
        flat("M40 74H45.6L44.6 92H41Z", CHARCOAL),
        stroke("M40.4 77l4.6 3l-4.4 3l4 3M45.2 77l-4.6 3l4.2 3l-3.8 3", CREAM, 0.6),
    ]
    outline = "M29.6 76Q36 70.6 42.8 75.4Q48 71 51.4 75L51.6 88L43 92L28.8 89.6Z"
    bodice = solid(
        outline,
        "#c72c5b",
        crease("M35 74q2 8 0 16M48.6 74q-1 8 0 15"),
        lace,
        stroke("M29.6 76Q36 70.6 42.8 75.4Q48 71 51.4 75", CHARCOAL, 2.4),
    )
    gloves = [
        cord("M{:g} {:g}L{:g} {:g}".format(*arm.at(0.68), *arm.at(0.9)), CHARCOAL, 5.6) for arm in (pose.far, pose.near)
    ]
    return [
        gloves,
        bodice,
        stroke("M37.4 68.4Q42.4 71 46.4 68", INK, 1.4),
        pose.front and heart(42.6, 71.4, 1.4, RED, width=0.4),
    ]


def blazer(pose):
    front = [buttoned_front(grey(0.3), grey(0.84)), buttons(grey(0.3), 86, x=44.6), crease("M33 85h4.6M47.4 84h3", 1)]
    coat = garment(pose, CLOTH, neck=CLOSED, hem=92, arms=LONG, cuff=grey(0.84), front=front, back=BACK_SEAM)
    return [coat, not pose.front and collar(pose, grey(0.84))]


def leopard_coat(pose):
    def spot(x, y):
        return [dot(x, y, 1.1, "#c9792b"), stroke(f"M{x - 1} {y + 0.9}a1.3 1.3 0 1 1 2.2 -.5", INK, 0.7)]

    shape = dict(neck=CLOSED, hem=94, ease=1.8, arms=LONG, girth=4, cuff=CREAM)
    coat = garment(
        pose, "#f5b95a", fabric=fabrics.scatter(spot, 5.2), front=patch("M40 70H45.6L46 98H40Z", CHARCOAL), **shape
    )
    tufts = (
        ((33, 68), (36, 71), (39, 74.4), (50.4, 68), (48.4, 71), (46.4, 74))
        if pose.front
        else ((33, 68), (37.4, 70), (42, 70.6), (46.4, 70), (50.4, 68))
    )
    return [coat, solid([oval(x, y, 2.9) for x, y in tufts], CREAM, depth=1, contour=0.8)]


def silk_wrap(pose):
    blossom = fabrics.scatter(lambda x, y: flower(x, y, 1.9, "#ffd3e2", PINK), 7.5)
    sash = cord("M26 84.6Q42 87 54 82.6", GOLD, 4), stroke("M26 84.6Q42 87 54 82.6", RED, 0.7)
    front = [cord("M36 66L43 76M48.4 66L38 83", CREAM, 1.8), sash]
    back = [sash, patch("M42 85l-6 -4v8ZM42 85l6 -4.6v8Z", GOLD), circle(42, 85, 1.6, GOLD, width=0.6)]
    return garment(
        pose,
        "#5b48c9",
        neck=VEE,
        hem=93,
        ease=1,
        arms=0.8,
        flare=2.4,
        cuff=CREAM,
        fabric=blossom,
        front=front,
        back=back,
    )


def tuxedo(pose):
    cloth, satin = "#38304d", "#645a80"
    front = [buttoned_front(WHITE, satin, dot(43, 77, 0.5, INK)), bow_tie(RED), flower(35.4, 78, 1.7, WHITE, GOLD)]
    tails = solid("M33 88H50L48 98L42 91L36 99Z", cloth, depth=1)
    back = [stroke("M42 70V92", satin), buttons(satin, 86, x=39), buttons(satin, 85.6, x=45)]
    coat = garment(pose, cloth, neck=CLOSED, hem=91, arms=LONG, cuff=WHITE, front=front, back=back)
    return coat if pose.front else [tails, coat, collar(pose, satin)]


def sequin_top(pose):
    outline = "M29.6 77Q40 75 46 66H49Q51.6 68 51.6 73L52 88Q42 92 28.6 90Z"
    return [solid(outline, grey(0.86), fabrics.sequins(grey(0.6))), sparkle(50, 72, 3.6), sparkle(33, 85, 2.8)]


def parade_jacket(pose):
    braid = [
        [cord(f"M{43 - w} {y}H{42.6 + w}", GOLD, 0.8), buttons(GOLD, y, x=43 - w), buttons(GOLD, y, x=42.6 + w)]
        for y, w in ((75, 5.4), (79, 4.6), (83, 3.8))
    ]
    fabric = [waistband(WHITE), stroke("M35 68Q42.5 73 50 68", GOLD, 1.6)]
    back = cord("M49 68L30 87", WHITE, 2)
    coat = garment(pose, RED, neck=CLOSED, arms=LONG, sleeves=RED, cuff=GOLD, fabric=fabric, front=braid, back=back)
    epaulette = [
        cord("M-3 0v3.4M-1 .6v3.4M1 .6v3.4M3 0v3.4", GOLD, 0.7),
        solid(oval(0, 0, 4, 1.7), GOLD, depth=0.6, contour=0.7),
    ]
    return [coat, place(epaulette, x=29.4, y=69.4, rotate=-12), place(epaulette, x=52, y=69, rotate=14, scale=0.85)]


def space_suit(pose):
    lamps = [dot(39.6 + 3 * i, 78.6, 1, colour) for i, colour in enumerate((RED, GOLD, GREEN))]
    front = [rect(37, 76, 11.2, 8, NAVY, 1.6, width=0.6), lamps, stroke("M39 82h2l1 -1l1.4 1.6l1 -.6h2", TEAL, 0.6)]
    shape = dict(neck=CLOSED, hem=91, ease=0.8, arms=LONG, girth=4.3, sleeves=WHITE, cuff=ORANGE)
    suit = garment(pose, WHITE, fabric=waistband(ORANGE, 91), front=front, **shape)
    tanks = [
        solid(capsule((x, 75), (x, 85), 3), SILVER, stroke("M30 78H54", RED, 1.8), depth=1.2, contour=0.8)
        for x in (46, 39)
    ]
    return [suit, cord("M33.6 67Q42.4 75 50.4 67", SILVER, 2.4), not pose.front and tanks]


def gold_jacket(pose):
    chain = [stroke("M39.6 70Q43 82 46 70", GOLD, 0.8), star(42.9, 78, 2.2, GOLD, stroke=None)]
    wings = solid("M35 70L27 61L36 64H48L56 61L49.6 70Z", shade(GOLD, 0.15), depth=0.8, contour=0.8)
    back = star(42, 80, 6, WHITE, width=0.5)
    shape = dict(neck=CLOSED, hem=91, arms=LONG, flare=0.8, cuff=CHARCOAL)
    return [
        wings,
        garment(
            pose, GOLD, fabric=fabrics.sequins("#e0921c"), front=open_front(CHARCOAL, CREAM, chain), back=back, **shape
        ),
    ]


def royal_robe(pose):
    crimson = "#b81e48"
    ermine = fabrics.scatter(lambda x, y: flat(oval(x, y, 0.5, 0.9), INK), 4.6)
    tunic = garment(
        pose, VIOLET, neck=CLOSED, arms=LONG, cuff=GOLD, front=[cord("M33 72L51 88", GOLD, 2.4), waistband(GOLD)]
    )
    mantle = solid("M33 65H50Q56 68 56 74Q48 77 42.6 72Q36 78 25.4 75Q26 68 33 65Z", WHITE, ermine, depth=1)
    if pose.front:
        sides = solid(
            ["M29 72H37L34 101L22 99Q28 88 29 72Z", "M48 72H52Q53 86 59 95L50 97Z"],
            crimson,
            stroke("M37 72L34 101M48 72L50 97", WHITE, 4),
        )
        near = sleeve(pose.near, LONG, VIOLET, cuff=GOLD)
        return [
            tunic,
            without(oval(*pose.near.hand, 3.3), without(oval(*pose.far.hand, 3.3), sides, margin=1), margin=1),
            near,
            mantle,
            circle(42.6, 73, 2, TEAL, stroke=GOLD, width=1),
        ]
    crown = patch("M37 89L36 81.6L39.6 84.6L42 80L44.4 84.6L48 81.6L47 89Z", GOLD)
    cape = solid(
        "M30 70H52L57 99Q42 106 26 102Z",
        crimson,
        crease("M33 80l-2 20M51 80l1 18"),
        crown,
        stroke("M24 101Q42 105 58 98", WHITE, 5),
    )
    return [tunic, cape, solid("M33 65H50Q56 68 56 74Q42 81 25.4 75Q26 68 33 65Z", WHITE, ermine, depth=1)]
