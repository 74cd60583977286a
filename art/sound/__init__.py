"""Everything that the game plays: scores rendered with a sound font, and synthesised effects, voices and crowds.

The bit rates in some file names are only part of the name; every MP3 is encoded alike.
"""

from concurrent.futures import ThreadPoolExecutor

from . import crowd, effects, music, phrases, rubbish, voices
from .master import save

CREDITS = """\
The music, effects and voices of Vantor are original.

The music and the instrument phrases are played on the Fluid (R3) General MIDI sound font,
Copyright (c) 2000-2002, 2008 Frank Wen, under the MIT licence:

Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without limitation the
rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit
persons to whom the Software is furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions of the
Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE
WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
"""


def bake(out):
    with ThreadPoolExecutor(2) as pool:
        jobs = [
            pool.submit(save, out.path(name), sound)
            for module in (music, crowd, phrases, effects, rubbish, voices)
            for name, sound in module.sounds()
        ]
    for job in jobs:
        job.result()
    out.path("SOUND-CREDITS.txt").write_text(CREDITS)
