"""The power lamp: a cut amber jewel in a brass collar."""

import numpy as np

from canvas import Canvas
from layout import LAMP, SELECTOR
from lighting import cast_shadow, place
from palette import AMBER, BLACK, BRASS, WHITE, gradient
from shapes import bearing, bell, circle, ramp, rounded_edge

CENTRE = (SELECTOR.bounds.centre[0], LAMP.bounds.centre[1] - 4)  # in line with the knob below it
COLLAR_RADIUS = 16
JEWEL_RADIUS = 11.5
GLOW_RADIUS = 44  # inside the frame on every side
FACETS = 12  # in each ring
FACET_RINGS = 3
FACET_SEED = 11

# The jewel's colour by the amount of light that comes through it.
GLASS = ((0, "140500"), (0.25, "6b2604"), (0.5, "e0600a"), (0.75, "ffb63c"), (1, "fffbe0"))


def draw_seat(canvas):
    patch = canvas.around(CENTRE, 2 * COLLAR_RADIUS)
    collar = circle(patch.x, patch.y, COLLAR_RADIUS)
    cast_shadow(patch, patch.inside(collar - 0.4), 6, 0.7)
    half_width = (COLLAR_RADIUS - JEWEL_RADIUS) / 2
    ring = np.abs(collar + half_width) - half_width
    place(patch, collar, 0.7 * rounded_edge(ring, half_width), BRASS)
    patch.paint(BLACK, patch.inside(circle(patch.x, patch.y, JEWEL_RADIUS + 0.4)))


def frame(lit):
    canvas = Canvas.for_frame(LAMP)
    patch = canvas.around(CENTRE, GLOW_RADIUS)
    x, y = patch.x, patch.y
    radius = np.hypot(x, y)
    jewel = patch.inside(radius - JEWEL_RADIUS)

    if lit:
        halo = 0.75 * bell(radius, 16) + 0.2 * bell(radius, 30)
        # Thinner over the collar, so that it still looks like metal.
        halo *= 0.55 + 0.45 * ramp(radius, COLLAR_RADIUS - 1, COLLAR_RADIUS + 1)
        patch.paint(AMBER, halo * ramp(radius, GLOW_RADIUS, GLOW_RADIUS / 2))
        light = 0.45 + 0.64 * bell(radius, 8.5) + 0.05 * _facets(x, y)
    else:
        # Room light enters at the top of the dome and gathers on the far side.
        light = 0.09 + 0.15 * bell(np.hypot(x - 2.5, y - 5), 6) + 0.04 * _facets(x, y)
    patch.paint(gradient(light, GLASS), jewel)

    glint = np.hypot(x + 3.2, y + 5.6)
    patch.paint(WHITE, (0.7 * bell(glint, 1.3) + 0.16 * bell(glint, 4.5)) * jewel)
    return canvas.pixels(dither=True)


def _facets(x, y):
    """How much more or less light each facet passes, from -1 to 1."""
    ring = np.minimum(np.hypot(x, y) / JEWEL_RADIUS * FACET_RINGS, FACET_RINGS - 1).astype(int)
    sector = np.floor(bearing(x, y) / 360 * FACETS + ring / 2).astype(int) % FACETS
    scatter = np.random.default_rng(FACET_SEED).uniform(-0.4, 0.4, (FACET_RINGS, FACETS))
    return scatter[ring, sector] + 1.2 * (sector % 2 - 0.5)
