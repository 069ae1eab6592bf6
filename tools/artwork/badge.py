"""The maker's emblem, a Q that holds the winding track of a photocell, and its enamel badge."""

import numpy as np

from canvas import Canvas
from lettering import Style, write_around
from lighting import cast_shadow, place, recess_shadow, spun_sheen
from palette import BRASS, ENAMEL, GILT, SATIN_BRASS
from shapes import circle, outline, polar, rounded_edge, spoke

RADIUS = 37
RIM_WIDTH = 3
LEGEND_RADIUS = 27
LEGEND = Style("ExtraBold", 8, 2.0, GILT)


def emblem(x, y, radius):
    """The emblem's signed distance."""
    x, y = x / radius, y / radius
    bowl = outline(circle(x, y, 0.91), 0.18)
    tail = spoke(x, y, 135, 0.7, 1.3, 0.18)
    return radius * np.minimum.reduce([bowl, tail, outline(_track(x, y), 0.13)])


def draw(canvas, centre, scale=1.0):
    patch = canvas.around(centre, 1.4 * RADIUS * scale)
    patch = Canvas(patch.x / scale, patch.y / scale, patch.rgba)
    x, y = patch.x, patch.y

    disc = circle(x, y, RADIUS)
    field = disc + RIM_WIDTH
    cast_shadow(patch, patch.inside(disc - 0.5), 3.5, 0.7)
    place(patch, disc, 0.65 * rounded_edge(np.maximum(disc, -field), RIM_WIDTH / 2), BRASS, 1.1)
    place(patch, field, -0.002 * (x * x + y * y), ENAMEL, 0.35 + 0.6 * spun_sheen(x, y))
    recess_shadow(patch, patch.inside(field), 2, 0.7)

    write_around(patch, "QUENMAR", LEGEND_RADIUS, 0, LEGEND)
    write_around(patch, "AUDIO", LEGEND_RADIUS, 180, LEGEND._replace(tracking=2.8))
    for angle in (-100, 100):
        dot_x, dot_y = polar(LEGEND_RADIUS, angle)
        patch.paint(GILT, patch.inside(circle(x - dot_x, y - dot_y, 1.2)))

    mark = emblem(x, y, 16)
    cast_shadow(patch, patch.inside(mark), 1.8, 0.7)
    place(patch, mark, 0.7 * rounded_edge(mark, 0.9), SATIN_BRASS, 0.85 - y / 35)


def _track(x, y):
    """The distance to three upright runs joined by two bends, alike when turned upside down."""
    spacing, bend_y = 0.33, 0.26

    def half(x, y):
        past_bend = np.minimum(y + bend_y, 0)
        hairpin = np.abs(np.hypot(x + spacing / 2, past_bend) - spacing / 2)
        return np.hypot(hairpin, np.maximum(y - bend_y, 0))

    return np.minimum(half(x, y), half(-x, -y))
