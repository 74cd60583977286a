"""The bare figure that everything is fitted to.

People are drawn in one space, 80 points wide and 130 high, with their near side on the left: from the front they
face the lower right, from behind the upper left. The other two views are mirror images.
"""

from dataclasses import dataclass

from kit.palette import DUSK, INK
from kit.svg import blur, clip, ellipse, place, rect

from .drawing import SKIN, capsule, crease, flat, oval, solid, stroke

HEAD = "M40 28C54 28 62 36 62 49C62 61 55 67.5 43 67.5C29 67.5 19 62 19 49C19 36 27 28 40 28Z"
EAR = oval(19.5, 54, 3.7, 4.2)
TORSO = "M37 62H46V66.5Q50.5 67 50.8 73L51 86Q42 89.5 29.5 88L30 73Q30.3 67 37 66.5Z"
LEG = "M30.3 85H38.9L38 107Q42.5 110 42 112Q40 113.6 36 112.6Q31 111.6 31 109Z"
LEG_BEHIND = "M30.3 85H38.9L38 107Q39 112 35.5 112Q31 111 27 107.6Q27 105.4 31 105.6Z"
FAR_LEG = dict(x=11, y=-5)
SKIRT_HEM = 100.6


@dataclass(frozen=True)
class Arm:
    shoulder: tuple
    wrist: tuple

    def at(self, along):
        """The point that lies a fraction of the way from shoulder to wrist."""
        return tuple(a + (b - a) * along for a, b in zip(self.shoulder, self.wrist))

    @property
    def hand(self):
        return self.at(1.16)

    @property
    def outlines(self):
        return [capsule(self.shoulder, self.wrist, 2.7, 2.3), oval(*self.hand, 3.3)]

    def across(self, along, half_width):
        """The two ends of a line across the arm."""
        direction = complex(*self.wrist) - complex(*self.shoulder)
        side = direction / abs(direction) * 1j * half_width
        x, y = self.at(along)
        return f"{x + side.real:.2f} {y + side.imag:.2f}", f"{x - side.real:.2f} {y - side.imag:.2f}"


@dataclass(frozen=True)
class Pose:
    """How a figure is seen and holds its arms."""

    front: bool
    near: Arm = Arm((30, 71.5), (22.8, 85.5))
    far: Arm = Arm((50.5, 71), (57.4, 83.5))


FRONT, BACK = Pose(True), Pose(False)


def head(pose):
    ear = [solid(EAR, SKIN, depth=1), crease("M20.4 52.2q-2.6 .4 -1.4 3.4")]
    if pose.front:
        nose = stroke("M45.6 57.2q1.3 .9 2.3 -.3", DUSK, 0.8, opacity=0.45)
        return [solid([HEAD, EAR], SKIN, depth=1.8), crease("M20.2 52.2q-2.8 .2 -1.2 3.6"), nose]
    return [solid(HEAD, SKIN, depth=2.2), place(ear, x=3)]


def torso(pose):
    under_chin = flat(oval(42, 64, 11, 6), DUSK, opacity=0.2)
    return [solid(pose.far.outlines, SKIN, depth=1), solid([TORSO, *pose.near.outlines], SKIN, under_chin, depth=1.1)]


def leg(pose):
    return solid(LEG if pose.front else LEG_BEHIND, SKIN, depth=1.3)


def below_hem(*shapes):
    return clip(rect(0, SKIRT_HEM, 80, 30, INK), shapes)


def footprint():
    return blur(1.1, ellipse(35.5, 112.5, 11.5, 4.4, INK, stroke=None), opacity=0.24)


def both_legs(*shapes):
    return [place(shapes, **FAR_LEG), shapes]
