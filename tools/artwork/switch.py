"""The toggle switches. The nut is part of the background; a frame holds only the lever."""

import numpy as np

from canvas import Canvas
from lighting import cast_shadow, place, shadow_of, spun_sheen
from palette import BLACK, BRASS, GRAPHITE, NICKEL
from shapes import circle, hexagon, rounded_edge, turned

UP, DOWN = -1, 1
INSET = 19  # of the axis from the left of the switch's bounds, which leaves room for the legends
LEVER_LENGTH = 19.5  # as seen from the front
ROOT_RADIUS, TIP_RADIUS = 3.1, 5.4
TIP_HEIGHT = 8


def axis(picture):
    return picture.bounds.x + INSET, picture.bounds.centre[1]


def draw_seat(canvas, picture):
    patch = canvas.around(axis(picture), 26)
    x, y = patch.x, patch.y

    washer = circle(x, y, 15.5)
    cast_shadow(patch, patch.inside(washer), 3)
    place(patch, washer, 0.8 * rounded_edge(washer, 1.6), GRAPHITE, 0.7)

    nut = np.maximum(hexagon(*turned(x, y, 30), 10.8), circle(x, y, 12.2))
    chamfer = np.maximum(np.maximum(nut + 0.8, circle(x, y, 10.2)), 0)
    cast_shadow(patch, patch.inside(nut), 3)
    place(patch, nut, -0.6 * chamfer, BRASS, 0.35 + 0.5 * spun_sheen(x, y))

    bush = circle(x, y, 7.4)
    patch.paint(BLACK, 0.75 * patch.inside(bush - 0.6))
    place(patch, bush, 0.7 * rounded_edge(np.abs(bush + 1.2) - 1.2, 1.2), NICKEL, 0.8)
    patch.paint(BLACK, patch.inside(bush + 2.4))


def frame(picture, throw):
    canvas = Canvas.for_frame(picture)
    patch = canvas.around(axis(picture), picture.bounds.height)
    x, y = patch.x, patch.y

    along = np.clip(throw * y / LEVER_LENGTH, 0, 1)
    girth = ROOT_RADIUS + (TIP_RADIUS - ROOT_RADIUS) * along
    from_spine = np.hypot(x, y - throw * LEVER_LENGTH * along)
    lever = from_spine - girth

    # Each slice of the lever stands higher than the last, and throws its shadow further.
    for share in np.linspace(0.1, 1, 7):
        piece = circle(x, y - throw * LEVER_LENGTH * share, ROOT_RADIUS + 2.3 * share)
        patch.paint(BLACK, 0.38 * shadow_of(patch, patch.inside(piece), TIP_HEIGHT * share))

    patch.paint(BLACK, 0.55 * patch.inside(lever - 0.45))
    barrel = np.sqrt(np.maximum(girth**2 - from_spine**2, 0) + 0.3)
    place(patch, lever, barrel, NICKEL, 0.8 + 1.5 * along)
    return canvas.pixels()
