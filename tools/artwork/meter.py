"""The meter: an arched window whose needle rises from behind the badge. The origin is its pivot."""

import numpy as np

from calibration import angle_of_frame, angle_of_level
from canvas import Canvas
from layout import HUB, NEEDLE
from lettering import Style, write
from lighting import cast_shadow, place, shadow_of
from palette import BLACK, BRASS, GRAPHITE, WHITE, colour, gradient
from shapes import arc, bell, circle, overlap, polar, ramp, rounded_edge, spoke, union

HALF_WIDTH = 108  # of the window
SILL = -14  # its lower edge
CROWN = -143  # its highest point
ARCH_RADIUS = 235
HUB_RADIUS = 42  # of the collar round the badge, behind which the needle disappears
BEZEL_WIDTH = 8
LIP_WIDTH = 2.4

SCALE_RADIUS = 104
NUMERAL_FOOT = 116
NEEDLE_LENGTH = 115  # as long as the needle's bounds allow

INK = colour("24170d")
RED = colour("b02c14")
SHADE = colour("47200a")
NUMERAL = Style("ExtraBold", 12, -0.2, INK)
CROWDED_SIZE = 9

NUMBERED_DB = (-20, -10, -7, -5, -3, -2, -1, 0, 1, 2, 3)
CROWDED_DB = (-2, -1, 1, 2)  # set smaller, or they would run together with their neighbours
UNNUMBERED_DB = (-15, -9, -8, -6, -4, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5)

# The dial's colour by the amount of lamplight that reaches it.
DIAL = ((0, "96541c"), (0.3, "dc9c48"), (0.6, "f8d088"), (0.85, "ffe9b6"), (1.1, "fff7dc"))


def draw(canvas):
    patch = canvas.around(HUB, HALF_WIDTH + 50, -CROWN + 40)
    x, y = patch.x, patch.y
    window = _window(x, y)
    _bezel(patch, window)

    dial = Canvas(x, y, np.zeros_like(patch.rgba))
    _backlight(dial, window)
    _scale(dial)
    _glass(dial, window)
    patch.paint(dial.rgba[..., :3], patch.inside(window))


def needle_frame(index):
    canvas = Canvas.for_frame(NEEDLE)
    patch = canvas.around(HUB, 2 * NEEDLE_LENGTH)
    x, y = patch.x, patch.y
    radius = np.hypot(x, y)

    width = 2.8 - 1.7 * radius / NEEDLE_LENGTH
    needle = patch.inside(spoke(x, y, angle_of_frame(index), 0, NEEDLE_LENGTH, width))
    patch.paint(SHADE, 0.3 * shadow_of(patch, needle, 3.6))
    patch.paint(INK, needle)
    patch.keep(patch.inside(HUB_RADIUS - radius))
    return canvas.pixels()


def _arch(x, y):
    sides = overlap(np.abs(x) - HALF_WIDTH, y - SILL, 9)
    return overlap(sides, circle(x, y - CROWN - ARCH_RADIUS, ARCH_RADIUS), 11)


def _window(x, y):
    return overlap(_arch(x, y), -circle(x, y, HUB_RADIUS), 4)


def _bezel(canvas, window):
    x, y = canvas.x, canvas.y
    body = union(_arch(x, y) - BEZEL_WIDTH, circle(x, y, HUB_RADIUS), 7)
    cast_shadow(canvas, canvas.inside(body - 0.5), 9, 0.75)
    place(canvas, body, 0.7 * rounded_edge(body, 4), GRAPHITE, 0.75 - y / 300)

    lip = np.abs(window - LIP_WIDTH / 2) - LIP_WIDTH / 2
    canvas.paint(BLACK, 0.7 * canvas.inside(lip - 0.6))
    place(canvas, lip, 0.6 * rounded_edge(lip, LIP_WIDTH / 2), BRASS, 1.15)


def _backlight(canvas, window):
    """Two bulbs below the sill light the dial; the case shades its edges."""
    x, y = canvas.x, canvas.y
    bulbs = bell(np.hypot(np.abs(x) - 64, 0.8 * (y - SILL)), 27)
    light = 0.14 + 0.74 * bell(np.hypot(0.72 * x, y + 82), 74) + 0.72 * bulbs
    opening = canvas.inside(window)
    light *= 0.45 + 0.55 * canvas.blurred(opening, 6)
    canvas.paint(gradient(light, DIAL), 1)
    canvas.paint(SHADE, 0.8 * shadow_of(canvas, 1 - opening, 7))
    canvas.paint(SHADE, 0.7 * ramp(window, -1.8, 0.4))


def _scale(canvas):
    x, y = canvas.x, canvas.y
    lowest, zero, highest = (angle_of_level(db) for db in (NUMBERED_DB[0], 0, NUMBERED_DB[-1]))
    canvas.paint(INK, canvas.inside(arc(x, y, SCALE_RADIUS - 1.2, SCALE_RADIUS, lowest, zero)))
    canvas.paint(RED, canvas.inside(arc(x, y, SCALE_RADIUS - 4, SCALE_RADIUS, zero, highest)))

    for levels, length, width in ((UNNUMBERED_DB, 5, 0.8), (NUMBERED_DB, 9.5, 1.3)):
        for db in levels:
            foot = SCALE_RADIUS - (4 if db >= 0 else 1.2)
            mark = spoke(x, y, angle_of_level(db), foot, SCALE_RADIUS + length, width)
            canvas.paint(RED if db > 0 else INK, canvas.inside(mark))

    for db in NUMBERED_DB:
        angle, style = angle_of_level(db), NUMERAL._replace(colour=RED if db > 0 else INK)
        if db in CROWDED_DB:
            style = style._replace(size=CROWDED_SIZE)
        write(canvas, str(abs(db)), polar(NUMERAL_FOOT + style.size / 2, angle), style, angle=angle)

    write(canvas, "\N{MINUS SIGN}", polar(SCALE_RADIUS + 4, -49), Style("Bold", 18, 0, INK))
    write(canvas, "+", polar(SCALE_RADIUS + 4, 49), Style("Bold", 18, 0, RED))
    write(canvas, "VU", (0, -71), Style("Bold", 18, 2.5, INK))


def _glass(canvas, window):
    """The key light's reflection, and the glint along the far edge of the pane."""
    x, y = canvas.x, canvas.y
    sweep = circle(x - 130, y - 250, 378)
    canvas.paint(WHITE, 0.2 * ramp(sweep, -1, 1) * ramp(sweep, 60, -10))
    canvas.paint(WHITE, 0.3 * bell(window + 2.2, 0.5) * ramp(0.4 * x + y, -60, 20))
