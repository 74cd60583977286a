"""Turns drawings and tables into the files that the game loads."""

import io
import plistlib
import subprocess
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from .svg import Picture

SHEET_PADDING = 2


def render(picture):
    """The pixels of a Picture; an image that is already rendered passes through."""
    if not isinstance(picture, Picture):
        return picture
    png = subprocess.run(["rsvg-convert"], input=picture.svg().encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render_all(pictures):
    with ThreadPoolExecutor(4) as pool:
        return dict(zip(pictures, pool.map(render, pictures.values())))


def listing(records):
    """A list as the data files hold one: a dictionary keyed item0, item1 and so on."""
    return {f"item{i}": record for i, record in enumerate(records)}


def pack(images, width):
    """Lays images out on shelves, tallest first. Returns the atlas and each image's top left corner."""
    corners, x, y, shelf = {}, SHEET_PADDING, SHEET_PADDING, 0
    for name in sorted(images, key=lambda name: (-images[name].height, name)):
        image = images[name]
        if x + image.width + SHEET_PADDING > width:
            x, y, shelf = SHEET_PADDING, y + shelf + SHEET_PADDING, 0
        corners[name] = (x, y)
        x, shelf = x + image.width + SHEET_PADDING, max(shelf, image.height)
    atlas = Image.new("RGBA", (width, y + shelf + SHEET_PADDING))
    for name, corner in corners.items():
        atlas.paste(images[name], corner)
    return atlas, corners


def contact_sheet(pictures, columns, background="#b9a6dc", gap=8):
    """Pictures side by side in a grid, to be looked at."""
    images = list(render_all(dict(enumerate(pictures))).values())
    width, height = max(i.width for i in images) + gap, max(i.height for i in images) + gap
    sheet = Image.new("RGBA", (columns * width + gap, -(-len(images) // columns) * height + gap), background)
    for n, image in enumerate(images):
        sheet.alpha_composite(image, (gap + n % columns * width, gap + n // columns * height))
    return sheet


class Output:
    """One subject's folder of assets/. Files that a successful bake did not write are removed."""

    def __init__(self, folder):
        self.folder = folder
        self.docs = folder.parent.parent / "docs" / "pictures"
        self.written = set()

    def __enter__(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        return self

    def __exit__(self, error, *_):
        if not error:
            for stale in set(self.folder.iterdir()) - self.written:
                stale.unlink()

    def path(self, name):
        self.written.add(self.folder / name)
        return self.folder / name

    def pictures(self, pictures):
        """Writes {"name.png": Picture or image}."""
        for name, image in render_all(pictures).items():
            image.save(self.path(name))

    def illustration(self, name, image):
        """Writes a picture for the documentation."""
        self.docs.mkdir(parents=True, exist_ok=True)
        image.convert("RGB").save(self.docs / name)

    def plist(self, name, dictionary):
        self.path(name).write_bytes(plistlib.dumps(dictionary, sort_keys=False))

    def sheet(self, name, pictures, width=1024):
        """Writes name.png and name.plist from {"frame.png": Picture or image}, each frame trimmed.

        A frame is the pixel rectangle x, y, width, height of the sheet; it stood at left, top in an
        untrimmed picture of sourceWidth by sourceHeight.
        """
        images = render_all(pictures)
        boxes = {frame: image.getchannel("A").getbbox() or (0, 0, 1, 1) for frame, image in images.items()}
        trimmed = {frame: images[frame].crop(box) for frame, box in boxes.items()}
        atlas, corners = pack(trimmed, width)
        atlas.save(self.path(f"{name}.png"))
        keys = ("x", "y", "width", "height", "left", "top", "sourceWidth", "sourceHeight")
        frames = {
            frame: dict(zip(keys, (*corners[frame], *trimmed[frame].size, *boxes[frame][:2], *image.size)))
            for frame, image in images.items()
        }
        self.plist(f"{name}.plist", {"texture": f"{name}.png", "frames": frames})
