"""The large knobs: a graphite skirt, a knurled brass grip and a spun cap with an inlaid pointer.

The skirt and the cap look the same at every angle, so they are part of the background. A frame
holds only what is seen to turn, the knurl and the pointer, which more than halves the files.
"""

import numpy as np

from canvas import Canvas
from lighting import cast_shadow, place, spun_sheen
from palette import BLACK, BRASS, ENAMEL, GRAPHITE, IVORY, SATIN_BRASS
from shapes import bearing, box, circle, ramp, rounded_edge, spoke, turned

SWEEP = 144  # degrees either side of straight up: the editor's rotary range

SKIRT_RADIUS = 53
GRIP_RADIUS = 42.5
CHAMFER_RADIUS = 37
CAP_RADIUS = 34.5
HEIGHT = 28
POINTER_WIDTH = 3.2

TEETH = 54  # few enough that a step of one frame never seems to turn the knurl backwards
TOOTH_DEPTH = 1.1
LATHE_FEED = 0.45  # from one groove of the cap to the next
LATHE_SEED = 3


def angle_of(value):
    """Where a knob points for a value from 0 to 1."""
    return SWEEP * (2 * value - 1)


def draw_body(canvas, picture):
    patch = canvas.around(picture.bounds.centre, SKIRT_RADIUS + 2 * HEIGHT)
    grip = circle(patch.x, patch.y, GRIP_RADIUS)
    cast_shadow(patch, patch.inside(grip), HEIGHT, 0.85)
    draw_skirt(patch, SKIRT_RADIUS)
    cast_shadow(patch, patch.inside(grip), HEIGHT / 4)
    patch.paint(BLACK, 0.85 * ramp(grip, 2.5, -1))
    _cap(patch)


def draw_skirt(canvas, radius):
    """A shallow graphite cone about the origin, with a rounded rim."""
    edge = circle(canvas.x, canvas.y, radius)
    cast_shadow(canvas, canvas.inside(edge), 6, 0.7)
    canvas.paint(BLACK, 0.85 * canvas.inside(edge - 0.6))
    place(canvas, edge, 0.7 * rounded_edge(edge, 2) - 0.36 * edge, GRAPHITE, 1.2)


def frame(picture, value):
    canvas = Canvas.for_frame(picture)
    patch = canvas.around(picture.bounds.centre, SKIRT_RADIUS)
    angle = angle_of(value)
    line = spoke(patch.x, patch.y, angle, GRIP_RADIUS - 2, SKIRT_RADIUS - 1, POINTER_WIDTH)
    patch.paint(IVORY, patch.inside(line))
    _knurl(patch, angle)
    draw_inlay(patch, angle, 0.3 * CAP_RADIUS, CAP_RADIUS - 1, POINTER_WIDTH)
    return canvas.pixels()


def draw_inlay(canvas, angle, inner, outer, width):
    """A pointer line between two radii, milled into brass and filled with enamel."""
    across, along = turned(canvas.x, canvas.y, angle)
    inlay = box(across, along + (inner + outer) / 2, width / 2, (outer - inner) / 2, width / 2)
    place(canvas, inlay - 0.5, 0.6 * inlay, BRASS)
    place(canvas, inlay, 0.15 * rounded_edge(inlay, width / 2), ENAMEL, 0.35)


def _knurl(canvas, angle):
    radius = np.hypot(canvas.x, canvas.y)
    phase = (bearing(canvas.x, canvas.y) - angle) * TEETH / 360 % 1
    ridge = np.minimum(2.5 * np.abs(phase - 0.5), 1)  # 1 on a tooth's flat, 0 between two teeth
    band = np.maximum(radius - GRIP_RADIUS + TOOTH_DEPTH * (1 - ridge), CHAMFER_RADIUS - radius)
    place(canvas, band, TOOTH_DEPTH * ridge - 0.75 * radius, BRASS, 0.15 + 0.85 * ridge)


def _cap(canvas):
    x, y = canvas.x, canvas.y
    radius = np.hypot(x, y)
    chamfer = radius - CHAMFER_RADIUS + 0.3
    place(canvas, chamfer, 0.6 * rounded_edge(chamfer, 3.2), BRASS, 1.5)

    grooves = np.arange(0, CAP_RADIUS + LATHE_FEED, LATHE_FEED)
    depths = np.random.default_rng(LATHE_SEED).normal(1, 0.07, grooves.size)
    finish = 0.72 * spun_sheen(x, y) * np.interp(radius, grooves, depths)
    place(canvas, radius - CAP_RADIUS, -0.04 * radius**2 / CAP_RADIUS, SATIN_BRASS, finish)
