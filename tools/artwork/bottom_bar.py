"""The two buttons on the black bar under the panel. They brighten while pressed."""

import numpy as np

from badge import emblem
from canvas import Canvas
from layout import BANNER, SETTINGS
from lettering import LEFT, Style, width_of, write
from palette import IVORY, colour
from shapes import circle, overlap, spoke, union

RESTING = colour("b99f6c")
MAKER = Style("ExtraBold", 11, 2.0)
EMBLEM_CENTRE = (BANNER.bounds.x + 18.5, SETTINGS.bounds.centre[1])
GEAR_TEETH = 8


def banner_frame(pressed):
    canvas = Canvas.for_frame(BANNER)
    ink = IVORY if pressed else RESTING
    patch = canvas.around(EMBLEM_CENTRE, BANNER.bounds.width)
    patch.paint(ink, patch.inside(emblem(patch.x, patch.y, 8.5)))
    write(patch, "QUENMAR", (16, 0), MAKER._replace(colour=ink), LEFT)
    second_word = 16 + width_of("QUENMAR", MAKER) + 7
    write(patch, "AUDIO", (second_word, 0), MAKER._replace(colour=ink, weight="Medium"), LEFT)
    return canvas.pixels()


def settings_frame(pressed):
    canvas = Canvas.for_frame(SETTINGS)
    patch = canvas.around(SETTINGS.bounds.centre, SETTINGS.bounds.height)
    x, y = patch.x, patch.y
    angles = np.arange(GEAR_TEETH) * 360 / GEAR_TEETH
    teeth = np.minimum.reduce([spoke(x, y, angle, 0, 7.7, 1.8) - 0.7 for angle in angles])
    gear = overlap(union(circle(x, y, 6.1), teeth, 0.5), -circle(x, y, 2.9))
    patch.paint(IVORY if pressed else RESTING, patch.inside(gear))
    return canvas.pixels()
