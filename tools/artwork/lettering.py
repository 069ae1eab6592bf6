"""Text, set in Manrope (SIL Open Font License 1.1, Debian package fonts-manrope)."""

import math
from functools import cache
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from lighting import cast_shadow, shade
from palette import BRASS, GILT, IVORY, MIST
from shapes import polar, rounded_edge, turned

FONT_FILE = "/usr/share/fonts/truetype/manrope/Manrope-{weight}.ttf"
RESOLUTION = 12  # glyph pixels per logical pixel, enough to make hinting irrelevant
MARGIN = 8  # logical pixels around a line, for its accents, tails and shadow
LEFT, CENTRE, RIGHT = 0.0, 0.5, 1.0


class Style(NamedTuple):
    weight: str
    size: float
    tracking: float  # extra space between letters
    colour: np.ndarray = IVORY


HEADING = Style("ExtraBold", 10, 1.6, GILT)
BYLINE = Style("Bold", 9.5, 2.0, MIST)


def width_of(text, style):
    return _pen_positions(text, style)[-1] - style.tracking


def write(canvas, text, at, style, align=CENTRE, angle=0):
    """Prints one line, with the middle of its capitals at the height of `at`."""
    patch, coverage = _set_line(canvas, text, at, style, align, angle)
    patch.paint(style.colour, coverage)


def write_around(canvas, text, radius, angle, style):
    """Prints along a circle about the origin, upright both at its top and at its bottom."""
    sense = 1 if abs(angle) < 90 else -1
    pen = _pen_positions(text, style)
    for letter, start, end in zip(text, pen, pen[1:]):
        place = angle + sense * math.degrees((start + end - pen[-1]) / 2 / radius)
        write(canvas, letter, polar(radius, place), style, angle=place + 90 * (1 - sense))


def emboss(canvas, text, at, style, align=CENTRE):
    """Sets one line in raised brass letters."""
    patch, coverage = _set_line(canvas, text, at, style, align, 0)
    bevel = style.size / 26
    depth = patch.blurred(ndimage.distance_transform_edt(coverage > 0.5) * patch.pitch, 0.3)
    sheen = 0.95 - 1.25 * np.clip(patch.y / style.size, -0.5, 0.5)
    cast_shadow(patch, coverage, 3 * bevel, 0.7)
    patch.paint(shade(patch, rounded_edge(-depth, bevel), BRASS, 1.5 * sheen), coverage)


@cache
def _font(weight, size):
    path = FONT_FILE.format(weight=weight)
    return ImageFont.truetype(path, round(size * RESOLUTION), layout_engine=ImageFont.Layout.RAQM)


def _pen_positions(text, style):
    """Where each letter starts, kerned and tracked, and lastly where the next one would."""
    font = _font(style.weight, style.size)

    def length(part):
        return font.getlength(part, features=["-liga"]) / RESOLUTION

    return [
        length(text[: i + 1]) - length(text[i : i + 1]) + i * style.tracking
        for i in range(len(text) + 1)
    ]


def _set_line(canvas, text, at, style, align, angle):
    """The patch of canvas that a line falls on, and the line's coverage of it."""
    font, width = _font(style.weight, style.size), width_of(text, style)
    reach_x, reach_y = width / 2 + MARGIN, style.size / 2 + MARGIN
    cap_height = -font.getbbox("H", anchor="ls")[1]

    sheet = Image.new("L", (round(2 * reach_x * RESOLUTION), round(2 * reach_y * RESOLUTION)))
    baseline = round(reach_y * RESOLUTION + cap_height / 2)
    for letter, pen in zip(text, _pen_positions(text, style)):
        origin = (round((MARGIN + pen) * RESOLUTION), baseline)
        ImageDraw.Draw(sheet).text(origin, letter, 255, font, anchor="ls")

    patch = canvas.around((at[0] + (CENTRE - align) * width, at[1]), reach_x, reach_y)
    x, y = turned(patch.x, patch.y, angle)
    samples = [(y + reach_y) * RESOLUTION - 0.5, (x + reach_x) * RESOLUTION - 0.5]
    return patch, ndimage.map_coordinates(np.asarray(sheet, np.float32) / 255, samples, order=1)
