"""The start and loading scenes, the posters, the minigames' scenery and the help pictures."""

from . import amp, help_pages, instructions, jam, limo, paparazzi, paper_toss, poster_screens, posters, title


def bake(out):
    for scene in (title, limo, posters, poster_screens, jam, amp, paper_toss, paparazzi, help_pages, instructions):
        out.pictures(scene.pictures())
    out.sheet("amp_cells", amp.cells(), width=700)
