"""The meter's source selector: a tapered brass bar on a skirt like those of the large knobs."""

import numpy as np

from canvas import Canvas
from knob import draw_inlay, draw_skirt
from layout import SELECTOR
from lighting import cast_shadow, place, spun_sheen
from palette import BLACK, BRASS, SATIN_BRASS
from shapes import circle, overlap, rounded_edge, turned

ANGLES = (-48, 0, 48)  # of the frames: input, gain reduction, output. The editor's selectorAngles mirror them.
CENTRE = SELECTOR.bounds.centre
SKIRT_RADIUS = 24
BAR_RADIUS = 23
BAR_OVERHANG = 2.5  # towards the pointing end
BAR_HALF_WIDTH = 8.2  # at the axis
BAR_TAPER = 0.12
BAR_HEIGHT = 9
BEVEL = 2.2


def draw_seat(canvas):
    draw_skirt(canvas.around(CENTRE, 2 * SKIRT_RADIUS), SKIRT_RADIUS)


def frame(angle):
    canvas = Canvas.for_frame(SELECTOR)
    patch = canvas.around(CENTRE, SELECTOR.bounds.height)
    x, y = patch.x, patch.y
    across, along = turned(x, y, angle)

    flanks = np.abs(across) - BAR_HALF_WIDTH - BAR_TAPER * along
    body = overlap(flanks, circle(across, along + BAR_OVERHANG, BAR_RADIUS), 3.5)

    cast_shadow(patch, patch.inside(body), BAR_HEIGHT, 0.7)
    patch.paint(BLACK, 0.7 * patch.inside(body - 0.5))
    place(patch, body, 0.7 * rounded_edge(body, BEVEL), BRASS, 1.2)
    place(patch, body + 0.8 * BEVEL, np.zeros(patch.shape), SATIN_BRASS, 0.72 * spun_sheen(x, y))
    draw_inlay(patch, angle, 6, BAR_RADIUS, 2.8)
    return canvas.pixels()
