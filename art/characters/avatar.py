"""Cuts the figure and its wardrobe into the frames of the avatar's sheet.

Views 1 to 4 face the lower left, upper left, upper right and lower right.
"""

from kit.svg import Picture, place

from . import body, bottoms, catalogue, faces, glasses, hair, shoes, tops, watches
from .body import BACK, FRONT

WIDTH = 80
POSES = {1: FRONT, 2: BACK, 3: BACK, 4: FRONT}
MIRRORED = (1, 3)
# Where each kind of frame lies in the figure's space: its top and its height.
HEAD, TORSO, LEGS = (0, 90), (52, 60), (70, 60)


def frame(span, view, *shapes):
    top, height = span
    flip = view in MIRRORED
    return Picture(WIDTH, height, place(shapes, x=WIDTH * flip, y=-top, flip=flip))


def leg_frame(view, *shapes):
    """The game shows a leg frame twice. In views 1 and 2 the copy at the origin is the far leg."""
    return frame(LEGS, view, place(shapes, **body.FAR_LEG) if view in (1, 2) else shapes)


def drawings(module, items):
    return [(number, item, getattr(module, item.name)) for number, item in enumerate(items)]


def _view(view):
    pose = POSES[view]
    # In view 2 the skirt hangs from the far leg, under the near one, which must therefore stop at the hem.
    leg = body.below_hem(body.leg(pose)) if view == 2 else body.leg(pose)
    yield "base_0", frame(HEAD, view, body.head(pose))
    yield "base_1", leg_frame(view, body.footprint(), leg)
    yield "base_2", frame(TORSO, view, body.torso(pose))
    for n, _, draw in drawings(tops, catalogue.TOPS):
        yield f"top_{n}", frame(TORSO, view, draw(pose))
    for n, item, draw in drawings(bottoms, catalogue.BOTTOMS):
        yield f"bottom_{n}", frame(LEGS, view, draw(pose)) if item.kind == "skirt" else leg_frame(view, draw(pose))
    for n, _, draw in drawings(shoes, catalogue.SHOES):
        yield f"shoe_{n}", leg_frame(view, draw(pose))
    for n, _, draw in drawings(hair, catalogue.HAIR):
        yield f"hair_{n}", frame(HEAD, view, draw(pose))
    for n, _, draw in drawings(glasses, catalogue.GLASSES):
        yield f"head_{n}", frame(HEAD, view, draw(pose))
    for n, _, draw in drawings(watches, catalogue.WATCHES):
        yield f"watch_{n}", frame(TORSO, view, watches.on_wrist(draw()))
    for n, _, draw in drawings(faces, catalogue.LIPS):
        from_behind = draw is faces.full_beard and faces.beard_from_behind()
        yield f"mouth_{n}", frame(HEAD, view, draw() if pose.front else from_behind)


def _close_up(item, shapes):
    """A mouth enlarged to fill a wardrobe cell."""
    scale, x, y = {"full_beard": (1.4, 42.4, 63), "goatee": (2.4, 45.8, 65), "handlebar": (2.6, 45.8, 61)}.get(
        item.name, (3.2, 45.8, 62.6)
    )
    return Picture(WIDTH, 90, place(place(shapes, x=-x, y=-y), x=41, y=58, scale=scale))


def frames():
    sheet = {f"{name}_{view}.png": picture for view in POSES for name, picture in _view(view)}
    for n, _, draw in drawings(faces, catalogue.EYES):
        sheet[f"eyes_{n}_1.png"] = frame(HEAD, 1, draw())
        sheet[f"eyes_{n}_2.png"] = frame(HEAD, 4, draw())
    for n, item, draw in drawings(faces, catalogue.LIPS):
        sheet[f"big_mouth_{n}_2.png"] = _close_up(item, draw())
    for n, _, draw in drawings(watches, catalogue.WATCHES):
        sheet[f"Big_watch_{n}_4.png"] = Picture(WIDTH, 90, place(draw(), x=41, y=60, scale=1.1))
    return sheet
