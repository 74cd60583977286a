"""Hair styles and hats. Hair lies over the whole figure, so what hangs behind it has the figure cut out."""

from kit.palette import CREAM, DUSK, GOLD, INK, PINK, RED, TEAL, WHITE, grey, shade
from kit.svg import circle, clip, place, star

from . import fabrics
from .body import EAR, FRONT, HEAD, TORSO
from .drawing import CHARCOAL, CLOTH, LEATHER, TRIM
from .drawing import cloud, cord, crease, curve, flat, oval, patch, solid, sparkle, stroke, without

# Slightly warm, which turns the palest tint from straw to gold and leaves room for a highlight.
LOCKS, UNDERSIDE = "#f0dcd2", "#b49c9c"
BACKLIT = "#d8c2bc"
CROWN = "17.4,48! 17,38 24,27.6 40,23.6 56,27.6 63.4,38 63,50!"
NAPE = "60,60 49,65.6 36,64.6 28,59! 27.6,50 23,47.4"
SIDEBURN = "25,44 23.6,53! 21,48.6"
PARTED = f"59,42 49,37.6 44,32! 37,38.6 28,42! {SIDEBURN}"


def _shine(y):
    return stroke(f"M24.5 {y + 7}Q28 {y + 1} 35 {y - 0.4}M39 {y - 0.9}h2.6", WHITE, 2)


def tresses(points, strands="", bow=0.14, shine=29, extra=(), tone=LOCKS):
    """A mass of hair; `extra` outlines merge with it."""
    outlines = ([curve(points, bow)] if points else []) + list(extra)
    return solid(outlines, tone, strands and crease(strands), shine and _shine(shine), depth=2.2)


def over_face(points, strands="", **style):
    """Hair seen from the front, with the shadow that it casts on the brow."""
    shadow = place(flat(curve(points, style.get("bow", 0.14)), DUSK, opacity=0.16), x=0.4, y=2.4)
    return [clip(flat(HEAD, INK), shadow), tresses(points, strands, **style)]


def behind(*shapes):
    return without([HEAD, EAR, TORSO, *FRONT.near.outlines, *FRONT.far.outlines], shapes, margin=0.6)


def hanging(points, strands="", **style):
    return behind(tresses(points, strands, shine=0, tone=UNDERSIDE, **style))


def cropped(pose, outer, fringe, strands="", **style):
    """A short style: one silhouette, closed by the fringe or by the nape."""
    if pose.front:
        return over_face(f"{outer} {fringe}", strands, **style)
    return tresses(f"{outer} {NAPE}", "M44 34q-8 8 -8 22M46 35q2 12 0 24M48 34q9 6 9 18", **style)


def _stubble(pose, opacity):
    edge = f"59,39 44,35.4 29,38 {SIDEBURN}" if pose.front else NAPE
    outline = curve(f"18.6,48! 19.4,38.6 26,30 40,26.8 54.6,30 61.2,38.6 62.4,48! {edge}")
    flecks = place(fabrics.polka(grey(0.6), 3, 0.4), y=-32)
    return place(solid(outline, grey(0.85), flecks, _shine(31), contour=0.6), opacity=opacity)


def _band(x, y, turn):
    return place(cord("M-2.6 0H2.6", grey(0.4), 2), x=x, y=y, rotate=turn)


def buzz_cut(pose):
    return _stubble(pose, 1)


def bob(pose):
    outer = "24,68! 15.6,63 13.4,49 18,31 40,22.6 61,30 67,48 65,62 58,67.4!"
    if pose.front:
        face = "60.6,56 59.4,43! 50,43.4! 48.6,38! 47,43.4! 27,43.6! 25,56"
        return [
            hanging(f"{outer} 42,69"),
            over_face(f"{outer} {face}", "M36 33q-2 5 -2 9M54 33q2 4 2 9M20 46q-1 9 2 16", bow=0.03),
        ]
    return tresses(f"{outer} 42,70.4", "M30 38q-6 14 -1 29M43 36V68M54 38q6 13 1 28")


def spikes(pose):
    outer = (
        "17.6,49! 11,40! 17,37! 11,26! 22,27! 21,14! 32,22! 38,9! 45,21! 56,12! 56,25! 68,23! 63,34! 70,39! 62.6,49!"
    )
    return cropped(
        pose,
        outer,
        f"58,38! 52,41! 48,35! 42,41! 38,35! 31,41! 28,38! {SIDEBURN}",
        "M32 23l2 7M45 22l-1 8M56 26l-4 5",
        bow=0.05,
        shine=28,
    )


def long_sweep(pose):
    outer = "23,80! 15,75 13,62 13.4,46 19,30 40,22.4 60,29 66.6,45 67,62 66,73 59,78!"
    if pose.front:
        face = "59.4,69 61,56 59,44 52,34! 45,40.6 34,44 25.6,47! 24.4,58 27,70"
        strands = "M51 25q2 4 1 9M47 32Q38 40 24 41M19 50q-2 14 2 24M63 48q1 12 0 22"
        return [hanging(f"{outer} 42,78"), over_face(f"{outer} {face}", strands)]
    return tresses(
        "28,75! 19,65 14,47 19,30 40,22.4 60,29 66.4,46 63,64 56,76! 54,73! 49,81! 45,77! 40,82! 36,76! 33,79!",
        "M29 38q-6 18 4 34M43 34q-2 20 2 42M54 38q6 18 -1 33",
    )


def ponytail(pose):
    if pose.front:
        tail = tresses("25,29! 20,20 10,21 5,33 7,48 3,61! 13,56 17,44 18,34", "M15 26q-7 8 -4 24", shine=0)
        return [
            behind(tail),
            _band(22, 28, -50),
            cropped(pose, CROWN, f"59,41 53,35! 45,41 35,43! 37,38! 28,43! {SIDEBURN}", "M52 28q-6 8 -12 10"),
        ]
    tail = tresses("50,33! 54,22 65,23 71,36 69,52 73,66! 61,60 56,48 56,38", "M61 28q5 8 2 26", shine=0)
    return [cropped(pose, CROWN, ""), tail, _band(52, 33, 55)]


def afro(pose):
    coils = "".join(
        f"M{x} {y}q2 -2.6 4 0" for x, y in ((17, 36), (27, 21), (44, 16), (57, 25), (38, 27), (63, 39), (12, 48))
    )
    puff = tresses("", coils, shine=20, extra=cloud(40, 38, 26, 23, 17, 6))
    if not pose.front:
        return [puff, crease("M28 48q2 -2.6 4 0M44 44q2 -2.6 4 0M52 53q2 -2.6 4 0M36 58q2 -2.6 4 0")]
    face = curve("24,72! 23,50 27,41 42,37.4 57,40 62,50 60,72!")
    return [without([face, EAR], puff), stroke(curve("23.2,61 23,50 27,41 42,37.4 57,40 62,50", closed=False), width=1)]


def tousled(pose):
    outer = (
        "17.6,49! 15.4,42 16,35! 11.6,32! 20,28.6! 20,22! 29,23! 35,16! 40,21! "
        "52,17! 52,23! 64,25! 61,30! 68,38! 64,39! 62.6,50!"
    )
    fringe = f"58.6,39! 55,44! 49,36! 44,43.6! 40,36.6! 33,43! 31.6,37.6! {SIDEBURN}"
    return cropped(pose, outer, fringe, "M49 36q-1 -5 -5 -8M40 36.6q-1 -3 -4 -5M58.6 39q-1 -6 -5 -9")


def pigtails(pose):
    tail = [
        tresses("20,40! 13,35 5.6,41 4,53 8,67! 10,61! 14,64! 17,53", "M12 42q-4 7 -2 15", shine=0),
        _band(16.6, 40, -65),
    ]
    tails = [tail, place(tail, x=80.6, flip=True)]
    if pose.front:
        fringe = f"59,42! 53,43.6! 51,38! 48,43.6! 40,43.6! 38,38! 36,43.6! 28,43! {SIDEBURN}"
        return [behind(tails), cropped(pose, CROWN, fringe, "M43 24v9", bow=0.04)]
    return [tails, tresses(f"{CROWN} {NAPE}", "M42 24q3 20 1 41M38 38q-8 -2 -16 2M48 38q6 -2 13 2")]


def quiff(pose):
    if pose.front:
        outer = "17.6,49! 17.6,37 25,25 39,17 55,12.6 66,16 68,25 62,35! 62.4,47!"
        return over_face(
            f"{outer} 59,38! 47,37 36,34.6! 28,39! 25.6,45 25,57! 21.6,56! 21,49",
            "M36 34q8 -14 24 -16M46 35q6 -9 17 -10M22 40q4 -9 13 -14",
            shine=23,
        )
    return cropped(pose, "17.6,48! 17,35! 12,25 15,16 27,14 43,19 57,27 63.4,38 63,50!", "", shine=20)


def space_buns(pose):
    buns = [
        tresses("", f"M{x - 4} 23a4.4 4.4 0 1 1 5 4a2.4 2.4 0 0 1 -1 -4", shine=0, extra=[oval(x, 22, 8.4)])
        for x in (21, 59)
    ]
    wisps = pose.front and cord("M26 43q-2 9 1 17M60 43q3 8 0 15", LOCKS, 1.3)
    return [buns, wisps, cropped(pose, CROWN, PARTED, "M44 24v8M39 31q-6 6 -16 7M49 31q4 5 11 6")]


def mohawk(pose):
    if pose.front:
        crest = "27,31! 17,22! 28,22! 24,9! 35,16! 38,3! 45,15! 54,5! 54,18! 64,15! 57,28! 53,37! 48,41! 42,35! 37,29"
        return [_stubble(pose, 0.4), tresses(crest, "M35 17l4 10M45 16l1 14M54 19l-3 12", bow=0.06, shine=0)]
    crest = (
        "30,29! 20,17! 31,18! 31,4! 40,15! 49,5! 50,19! 62,16! 56,29! 66,33! 56,40! 62,49! 53,51! 48,64! 43,52 41,38"
    )
    return [_stubble(pose, 0.4), tresses(crest, "M40 16v12M50 20l-4 12M56 30l-8 8M56 41l-7 5", bow=0.06, shine=0)]


def locs(pose):
    def rope(d):
        return [
            stroke(d, INK, 6.4),
            stroke(d, LOCKS, 4.6),
            stroke(d, grey(0.7), 4.6, stroke_dasharray=".7 3", stroke_linecap="butt"),
        ]

    outer = [
        rope(d) for d in ("M34 26Q10 28 11 60", "M46 26Q70 28 69 58", "M36 26Q14 32 17 70", "M46 26Q66 32 63.6 68")
    ]
    if pose.front:
        brow = (
            "M42 26Q22 30 23 62",
            "M44 25Q32 29 30 42",
            "M46 25Q59 30 59 43",
            "M44 25Q38 31 38 40",
            "M45 25Q51 31 50 40",
        )
        return [cropped(pose, CROWN, PARTED), outer, [rope(d) for d in brow], _band(17, 65, 0), _band(64, 62, 0)]
    falls = [
        rope(f"M42 26Q{x + (x - 42) * 0.2:g} 30 {x} {y}")
        for x, y in ((23, 68), (59, 70), (29, 73), (53, 74), (35, 71), (47, 72), (41, 75))
    ]
    return [cropped(pose, CROWN, ""), outer, falls, _band(29, 68, 0), _band(53, 69, 0)]


def side_parting(pose):
    outer = "17.6,49! 16.6,38 21,29 29,26! 36,21.6 50,22 61,28 65,38 62.6,48!"
    return cropped(
        pose,
        outer,
        f"59,41! 47,40 37,37 31,33! 27,39! {SIDEBURN}",
        "M29 26l2 7M35 29q12 -1 24 8M38 25q12 -2 22 7",
        shine=27,
    )


def plaits(pose):
    def plait(x):
        links = [
            solid(oval(x + (-1) ** i * 0.9, 76 - 4.6 * i, 3.5 + 0.15 * i, 3.3), LOCKS, depth=1.2, contour=0.8)
            for i in range(6)
        ]
        return [solid(curve(f"{x},78! {x + 3.4},84 {x},88.6! {x - 3.4},84"), LOCKS, depth=1), links, _band(x, 79.4, 0)]

    if pose.front:
        return [
            behind(plait(61.6)),
            plait(21),
            over_face(f"{CROWN} 59,42 49,37.6 44,32! 37,39 27,45 22,55!", "M44 24v8M39 31q-6 7 -17 9M49 31q4 5 11 6"),
        ]
    return [plait(29), plait(55), tresses(f"{CROWN} {NAPE}", "M42 24q2 20 0 41M38 38q-8 6 -9 17M47 38q7 6 8 17")]


def mop_top(pose):
    outer = "20,58! 15,52! 14.6,40 22,26.6 40,21.6 58,26 66,39 66,51! 62,56!"
    if pose.front:
        return over_face(
            f"{outer} 60,45! 54,45.6! 53,42! 51,46! 39,46! 37,41.6! 36,46! 26,45.6! 24,54!",
            "M31 33q-3 5 -3 10M45 31v11M56 33q3 4 3 9",
            bow=0.05,
            shine=27,
        )
    return tresses(
        f"{outer} 58,63! 53,61! 48,65! 42,62! 36,65! 31,61! 26,62!",
        "M40 31q-11 10 -11 25M43 32V58M46 31q10 9 10 24",
        shine=27,
    )


def _hair_under_hat(pose, colour):
    fringe = f"59,43! 50,44! 47,41! 40,44! 30,42! {SIDEBURN}" if pose.front else NAPE
    return solid(curve(f"17.6,49! 18,36! 62,36! 63,49! {fringe}", 0.06), colour)


def cap(pose):
    dome = solid(
        curve(
            "17,42! 19,30 28,22.6 41,20.6 54,23.6 61.6,32 63.4,41! 42,39.6"
            if pose.front
            else "17,42! 19,30 28,22.6 41,20.6 54,23.6 61.6,32 63.6,45! 42,48"
        ),
        CLOTH,
        crease("M41 21q-10 6 -10 26M41 21q13 5 15 25"),
        _shine(26),
    )
    button = circle(41, 20, 1.9, TRIM, width=0.8)
    hair = _hair_under_hat(pose, grey(0.22))
    if pose.front:
        peak = solid(curve("30,40! 46,35.6 62,36 73,42! 62,45 46,42.4"), TRIM, depth=1)
        return [hair, button, dome, star(45, 29.6, 4.6, grey(0.4), stroke=None), peak]
    peak = solid(curve("24,42! 12,40 7,34! 16,31.6 26,33!"), TRIM, depth=1)
    return [
        hair,
        peak,
        button,
        dome,
        patch("M40 47.6q0 -8 6 -8q6 0 6 7.4Z", grey(0.22)),
        cord("M40 46.6l12 -.6", TRIM, 1.2),
    ]


def beanie(pose):
    knit = place(fabrics.zigzag(30, grey(0.5), 1.4), fabrics.zigzag(26, TRIM, 1))
    dome = solid(
        curve(
            "18,40! 20,27 29,19 41,16.6 53,20 61,29 63,40! 42,46"
            if not pose.front
            else "18,40! 20,27 29,19 41,16.6 53,20 61,29 63,40! 42,38"
        ),
        CLOTH,
        knit,
    )
    brim = (
        "M16.4 38Q40 29 64.4 37L64.6 45Q40 37 16.4 46.4Z"
        if pose.front
        else "M16.4 38Q42 47 64.4 40L64 48.6Q42 56 16.4 46.4Z"
    )
    ribs = place(fabrics.stripes(TRIM, 2.6, 0.7), y=-34)
    bobble = solid(cloud(40, 12.4, 3.6, 3.4, 9, 2), CLOTH, depth=1.4)
    return [_hair_under_hat(pose, grey(0.22)), bobble, dome, solid(brim, grey(0.9), ribs)]


def curls(pose):
    def coils(*places):
        return "".join(f"M{x} {y}a2.4 2.4 0 1 1 3 2.6" for x, y in places)

    mass = cloud(40.4, 48, 24, 22, 15, 6) + [oval(x, 69, 6.4) for x in (18, 28, 53, 62)]
    sides = coils((12, 50), (14, 62), (19, 70), (64, 50), (63, 62), (58, 70))
    if not pose.front:
        return tresses(
            "",
            sides + coils((28, 42), (42, 36), (52, 44), (36, 54), (48, 58), (27, 62), (39, 67)),
            extra=mass,
            shine=26,
        )
    fringe = [
        oval(x, y, r)
        for x, y, r in (
            (21, 43, 5.6),
            (27, 36, 7),
            (36, 33, 7.4),
            (47, 32, 7.4),
            (56, 36, 6.4),
            (61, 43, 4),
            (32, 27, 6),
            (43, 25, 6),
            (52, 27, 5.6),
        )
    ]
    return [
        behind(tresses("", sides, extra=mass, shine=0, tone=BACKLIT)),
        tresses("", coils((25, 36), (36, 33), (46, 30), (55, 36)), extra=fringe, shine=25),
    ]


def top_knot(pose):
    x = 36 if pose.front else 45
    knot = tresses("", f"M{x - 4} 19q-1 -6 3 -8M{x + 2} 20q3 -4 1 -9", shine=0, extra=[oval(x, 16.6, 8.4, 7.4)])
    pins = cord(f"M{x - 13} 9L{x + 12} 20", grey(0.45), 1.2)
    fringe = f"59,40 45,35 30,38 {SIDEBURN}"
    return [
        pins,
        knot,
        cropped(pose, CROWN, fringe, "M30 37q0 -7 5 -12M44 34q-1 -6 -5 -9M56 37q-4 -8 -12 -12"),
        cord(f"M{x - 5} 23.6q5 -1.6 10 0", grey(0.4), 1.8),
    ]


def top_hat(pose):
    band = [stroke("M20 28Q40 35 60 28", PINK, 5.4), stroke("M29 11l1 13", WHITE, 2, opacity=0.25)]
    pipe = solid("M23.4 7Q40 2 57 7L55 33Q40 39 25.4 33Z", CHARCOAL, band, patch(oval(40.2, 7, 16.6, 3.2), "#5d5277"))
    brim = solid(curve("10,33 20,30 40,29 60,30 70,33 62,39.6 40,42 18,39.6"), CHARCOAL)
    trimming = pose.front and [star(49, 30.4, 4.2, GOLD, width=0.7), sparkle(54, 24, 2.2)]
    return [_hair_under_hat(pose, "#e4e0f2"), place(brim, pipe, trimming, rotate=-4, x=-2.4, y=3)]


def cowboy_hat(pose):
    felt = "#d9a05b"
    studs = [circle(x, y, 1.2, TEAL, width=0.4) for x, y in ((31, 30.4), (41, 31.6), (50, 30.4))]
    crown = solid(
        curve("24,33! 26,19 32,12.6 40.6,15.6 49,12.6 55,19 57,33! 40,37"),
        felt,
        crease("M40.6 16v8", 1.2),
        stroke("M22 28.6Q40 35 59 28.6", shade(LEATHER), 4),
        studs,
    )
    brim = solid(
        curve("3.6,25! 13,30 24,29 57,29 67,30 76.6,24! 72,36 58,41.4 41,42.6 22,41.4 8,36"),
        felt,
        stroke("M8 31Q14 40 41 40T72 30.6", CREAM, 0.6, stroke_dasharray="1.4 1.6"),
    )
    return [_hair_under_hat(pose, "#7a4526"), brim, crown, pose.front and star(46, 22.6, 2.8, RED, width=0.5)]


def long_fringe(pose):
    outer = (
        "22,67! 18,60! 13,62! 15,52! 10.6,50! 15,42 18,31! 15,25! 25,25! "
        "40,20.6 58,26 66,39 66,52! 68,60! 63,58! 61,65!"
    )
    if pose.front:
        return over_face(
            f"{outer} 57,57! 54,60! 48,52 42,46! 41,50! 35,42 33,37! 27,44 24.6,55",
            "M34 30q16 4 22 24M44 27q14 6 18 24M33 37q0 -6 -2 -10",
            shine=27,
        )
    return tresses(
        f"{outer} 55,64! 51,71! 45,65! 39,72! 34,65! 28,69!",
        "M40 30q-12 12 -11 30M43 31q-2 16 1 30M47 30q10 12 9 28",
        shine=27,
    )


def beehive(pose):
    hive = tresses(
        "19,40! 18,24 25,9 40,3.4 55,9 62,24 61,40!", "M22 22q18 4 32 -11M21 31q24 2 38 -12M30 9q6 2 14 -4", shine=9
    )
    flick = tresses("20,44! 15,54 13,60 8,59! 11,67 20,68 26,62!", "M19 54q0 8 -5 10", shine=0)
    flicks = [flick, place(flick, x=81, flip=True)]
    ribbon = cord("M19.6 34Q40 18 61 33.6", grey(0.45), 2.6)
    if pose.front:
        return [
            hive,
            behind(flicks),
            cropped(pose, CROWN, f"59,42 53,36! 43,41.4 28,43! {SIDEBURN}", "M51 32q-10 6 -22 7", shine=0),
            ribbon,
        ]
    return [
        hive,
        flicks,
        tresses(f"{CROWN} 60,62 42,68 22,62", "M31 38q-4 12 0 24M43 36v28M53 38q4 12 0 24", shine=0),
        ribbon,
    ]


def glam_mane(pose):
    outer = (
        "24,80! 18,74! 10,77! 12,67! 3,64! 10,56! 2,47! 10,42! 4,30! 15,29! 13,16! 25,19! 29,7! 38,15! 48,6! "
        "52,17! 66,14! 64,27! 76,30! 70,40! 78,48! 70,55! 77,65! 68,66! 69,76! 62,73! 57,79!"
    )
    strands = "M15 36l6 4M14 52l5 1M16 66l4 -4M66 35l-5 4M66 52l-3 1"
    if not pose.front:
        return tresses(
            f"{outer} 51,77! 47,85! 41,78! 34,85! 31,77!",
            strands + "M40 28q-12 16 -9 40M43 30v40M47 28q10 16 6 40",
            shine=22,
        )
    fringe = (
        "18,52! 15,38 24,24 40,19 57,24 65,38 63,53! 58,40! 54,44! 50,35! 45,43! 40,35! 34,43! 31,37! 25,46! 24,58!"
    )
    return [
        behind(tresses(f"{outer} 42,76", strands, shine=0, tone=BACKLIT)),
        over_face(fringe, "M50 35l-3 -9M40 35l-1 -9M31 37l1 -8", shine=25),
    ]


def diva_waves(pose):
    outer = "27,87! 16,86 10,78 13,69 8.6,59 13,48 14,35 24,24 41,20.6 58,25 66,36 67,47 72,57 68,67 71,76 65,84 56,84!"
    waves = "M19 44q-1 8 -4 14q4 8 1 18q2 6 7 7M64 48q5 8 1 17q3 8 -2 14"
    if not pose.front:
        return tresses(
            "30,81! 22,77 20,69 12,60 14,48 14,35 24,24 41,20.6 58,25 66,36 66,47 "
            "69,57 63,67 61,76 54,81! 51,78! 43,85! 36,79!",
            "M22 42q-1 8 -2 15q7 8 8 17M33 36q-6 12 -2 22q5 10 5 20M45 34q5 12 "
            "0 24q-3 10 -1 20M56 40q6 10 1 20q-4 8 -6 17",
            shine=27,
        )
    face = "59,77 57.6,69 62,58 60,48 51,43 41,40 35,33! 29,41 24,48 23,58 28,68 25,77"
    jewel = [star(25, 37, 4.4, WHITE, width=0.7), sparkle(20, 31, 2.4)]
    return [
        hanging(f"{outer} 42,80"),
        over_face(f"{outer} {face}", waves + "M35 33q-1 -6 1 -11M40 29q8 9 20 11", shine=26),
        jewel,
    ]
