"""A picture that lies on the map, drawn in the map's own terms.

Places are given in tiles: x grows to the lower left and y to the lower right, tile (x, y) reaching from
(x, y) to (x + 1, y + 1). Heights are in points. The inside of a room begins at (2, 2).
"""

from PIL import Image

from kit.output import render
from kit.palette import INK, light, shade
from kit.svg import PIXELS_PER_POINT, Picture, group, polygon

from . import tracer
from .surfaces import WALL_WIDTH

MAP_TOP = (480, 480)  # where the corner of tile (0, 0) lies in the map, y up
PROP_SIZE, PROP_ORIGIN = (140, 200), (70, 160)


class Scenery:
    def __init__(self, left, bottom, width, height):
        self.left, self.top, self.size = left, bottom + height, (width, height)
        self.image = Image.new("RGBA", (width * PIXELS_PER_POINT, height * PIXELS_PER_POINT), INK + "00")

    def point(self, x, y, z=0):
        return MAP_TOP[0] + 40 * (y - x) - self.left, self.top - MAP_TOP[1] + 20 * (x + y) - z

    def face(self, corners, fill, **style):
        return polygon([self.point(*corner) for corner in corners], fill, **style)

    def block(self, x0, y0, x1, y1, bottom, top, colour, lid=None):
        return (
            self.face([(x1, y0, top), (x1, y1, top), (x1, y1, bottom), (x1, y0, bottom)], colour, width=1),
            self.face([(x0, y1, top), (x1, y1, top), (x1, y1, bottom), (x0, y1, bottom)], shade(colour), width=1),
            self.face([(x0, y0, top), (x0, y1, top), (x1, y1, top), (x1, y0, top)], lid or light(colour), width=1),
        )

    def _sheared(self, shear, origin, shapes):
        return group(shapes, transform="matrix({} {:g} {:g})".format(shear, *self.point(*origin)))

    def on_ground(self, *shapes, z=0):
        """Flat shapes, 40 to a tile from (0, 0): right is the map's y and down is its x."""
        return self._sheared("1 0.5 -1 0.5", (0, 0, z), shapes)

    def facing_left(self, x, y, z, *shapes):
        """Upright shapes, 50 to a tile, running from the given place to the lower right, like the right-hand wall."""
        return self._sheared(f"{40 / WALL_WIDTH} {20 / WALL_WIDTH} 0 1", (x, y, z), shapes)

    def facing_right(self, x, y, z, *shapes):
        """Upright shapes, 50 to a tile, running from the given place to the upper right, like the left-hand wall."""
        return self._sheared(f"{40 / WALL_WIDTH} {-20 / WALL_WIDTH} 0 1", (x, y, z), shapes)

    def draw(self, *shapes):
        self.image.alpha_composite(render(Picture(*self.size, shapes)))

    def stand(self, model, x, y, direction=0, z=0, shadow=True):
        """Draws a model over everything so far: stand things from the back to the front."""
        prop = tracer.draw(model, direction, PROP_SIZE, PROP_ORIGIN, shadow=shadow)
        corner = [round((at - origin) * PIXELS_PER_POINT) for at, origin in zip(self.point(x, y, z), PROP_ORIGIN)]
        self.image.alpha_composite(prop, tuple(max(0, c) for c in corner), tuple(max(0, -c) for c in corner))

    def cut(self, left, bottom, width, height):
        """The part that covers a rectangle of the map."""
        x, y = left - self.left, self.top - bottom - height
        return self.image.crop([edge * PIXELS_PER_POINT for edge in (x, y, x + width, y + height)])
