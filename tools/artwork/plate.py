"""The bare front: a brushed, anodised plate between two rack ears."""

import numpy as np
from scipy import ndimage

from layout import PANEL
from lighting import cast_shadow, place, recess_shadow, spun_sheen
from palette import ANODISED, BLACK, BRASS, DARK_ANODISED, DARK_STEEL, colour
from shapes import bell, box, circle, hexagon, ramp, rounded_edge, turned

EAR_WIDTH = 41
TRIM_WIDTH = 3  # of the brass strip between an ear and the plate
HALF_WIDTH, HALF_HEIGHT = PANEL.width / 2, PANEL.height / 2
GRAIN_SEED = 7
VENT_SLOTS, VENT_PITCH, VENT_HALF_HEIGHT = 9, 9, 17
VOID = colour("060809")

# The length, width and depth of long strokes, short strokes and a fine tooth.
BRUSH_STROKES = ((90, 0.5, 0.04), (12, 0.3, 0.045), (0.5, 0.5, 0.025))

# Each rack screw: the side, the distance from the middle line, and how its socket is turned.
SCREWS = ((-1, -92, 12), (-1, 92, 41), (1, -92, 33), (1, 92, 5))


def draw(canvas):
    whole = canvas.around(PANEL.centre, HALF_WIDTH, HALF_HEIGHT)
    x, y = whole.x, whole.y
    finish = _brushing(whole) * _sheen(x, y)
    whole.paint(BLACK, 1)

    ears = box(x, y, HALF_WIDTH - 0.5, HALF_HEIGHT - 1.5, 6)
    _sheet(whole, ears, 2.5, DARK_ANODISED, 1.4 * finish)

    face = box(x, y, HALF_WIDTH - EAR_WIDTH, HALF_HEIGHT, 1)
    cast_shadow(whole, whole.inside(face), 6)
    _sheet(whole, face, 4, ANODISED, finish)

    for side in (-1, 1):
        _trim(whole.around((side * (HALF_WIDTH - EAR_WIDTH), 0), 12, HALF_HEIGHT))
    for side, offset, angle in SCREWS:
        _rack_screw(whole.around((side * (HALF_WIDTH - EAR_WIDTH / 2 + 0.5), offset), 20), angle)


def draw_vent(canvas, centre):
    patch = canvas.around(centre, VENT_SLOTS * VENT_PITCH / 2, VENT_HALF_HEIGHT + 4)
    across = (patch.x + VENT_PITCH / 2) % VENT_PITCH - VENT_PITCH / 2
    _cut_slot(patch, box(across, patch.y, 1.9, VENT_HALF_HEIGHT, 1.9), ANODISED)


def _sheet(canvas, distance, bevel, material, finish):
    """A sheet of metal whose edge is rounded and polished."""
    polish = 1 + 1.4 * ramp(distance, -bevel, 0)
    place(canvas, distance, rounded_edge(distance, bevel), material, finish * polish)


def _cut_slot(canvas, slot, material):
    place(canvas, slot - 1, 0.7 * slot, material, 1.8)
    canvas.paint(VOID, canvas.inside(slot))


def _brushing(canvas):
    rng = np.random.default_rng(GRAIN_SEED)
    finish = 1
    for length, width, depth in BRUSH_STROKES:
        stroke = (round(width / canvas.pitch), round(length / canvas.pitch))
        noise = ndimage.uniform_filter(rng.standard_normal(canvas.shape, np.float32), stroke)
        finish = finish + depth * noise / noise.std()
    return finish


def _sheen(x, y):
    """Brushing draws the light out into a broad upright band, which dims towards the desk."""
    band = 0.5 + 0.85 * bell(x + 150 + 0.35 * y, 230) + 0.35 * bell(x - 300 + 0.35 * y, 110)
    return band * (1.2 - 0.72 * ramp(y, -1.3 * HALF_HEIGHT, 1.2 * HALF_HEIGHT))


def _trim(canvas):
    strip = box(canvas.x, canvas.y, TRIM_WIDTH / 2, HALF_HEIGHT, 1)
    cast_shadow(canvas, canvas.inside(strip), 2.5)
    place(canvas, strip, 0.7 * rounded_edge(strip, 1.5), BRASS, 0.85 - 0.4 * canvas.y / HALF_HEIGHT)


def _rack_screw(canvas, angle):
    x, y = canvas.x, canvas.y
    _cut_slot(canvas, box(x, y, 13.5, 6, 6), DARK_ANODISED)

    washer, head = circle(x, y, 9.2), circle(x, y, 6.8)
    cast_shadow(canvas, canvas.inside(washer), 4)
    place(canvas, washer, 0.7 * rounded_edge(washer, 1.6), BRASS, 0.7)
    canvas.paint(BLACK, 0.8 * canvas.inside(head - 0.5))
    place(canvas, head, 0.6 * rounded_edge(head, 2.5), DARK_STEEL, spun_sheen(x, y))

    socket = hexagon(*turned(x, y, angle), 2.7)
    place(canvas, socket, 0.8 * np.clip(socket, -0.9, 0), DARK_STEEL, 0.4)
    recess_shadow(canvas, canvas.inside(socket), 3, 0.9)
