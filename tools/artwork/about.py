"""The About picture: the nameplate, and a dark window with a short guide to the controls."""

import badge
import plate
from canvas import Canvas
from layout import ABOUT, PANEL, VERSION_LABEL
from lettering import BYLINE, HEADING, LEFT, Style, emboss, write
from lighting import place, recess_shadow
from palette import BLACK, BRASS, GILT, gradient
from shapes import box, outline, rounded_edge

MIDDLE_Y = PANEL.centre[1]
BADGE_X = 146
NAME_X = 240
TEXT_X = VERSION_LABEL.x + 5  # where the editor starts the version's text
WINDOW_MARGIN = 20
WINDOW_HALF_WIDTH, WINDOW_HALF_HEIGHT = 158, 99
GUIDE_Y, GUIDE_STEP = 91, 32

NAME = Style("ExtraBold", 48, 15.5)
SUBTITLE = Style("Bold", 13, 4.3)
BODY = Style("Medium", 11.5, 0.15)

GUIDE = (
    ("PEAK REDUCTION", "Sets how hard the optical cell levels the signal."),
    ("GAIN", "Sets the level after the cell."),
    ("MODE", "Compress is gentle; Limit holds peaks more firmly."),
    ("METER", "Shows the input, the gain reduction or the output."),
)


def picture():
    canvas = Canvas.for_frame(ABOUT)
    plate.draw(canvas)
    _nameplate(canvas)
    _window(canvas)
    for row, (heading, text) in enumerate(GUIDE):
        y = GUIDE_Y + row * GUIDE_STEP
        write(canvas, heading, (TEXT_X, y), HEADING._replace(size=9), LEFT)
        write(canvas, text, (TEXT_X, y + 13), BODY, LEFT)
    return canvas.pixels(dither=True)[..., :3]


def _nameplate(canvas):
    badge.draw(canvas, (BADGE_X, MIDDLE_Y), scale=1.8)
    emboss(canvas, "OSTREL", (NAME_X - 2, MIDDLE_Y - 22), NAME, LEFT)
    write(canvas, "TUBE LEVELING AMPLIFIER", (NAME_X, MIDDLE_Y + 20), SUBTITLE, LEFT)
    write(canvas, "WITH OPTICAL GAIN CELL", (NAME_X, MIDDLE_Y + 40), BYLINE, LEFT)


def _window(canvas):
    centre = (TEXT_X - WINDOW_MARGIN + WINDOW_HALF_WIDTH, MIDDLE_Y)
    patch = canvas.around(centre, WINDOW_HALF_WIDTH + 10, WINDOW_HALF_HEIGHT + 10)
    x, y = patch.x, patch.y
    window = box(x, y, WINDOW_HALF_WIDTH, WINDOW_HALF_HEIGHT, 8)
    opening = patch.inside(window)
    patch.paint(gradient(y + 0.3 * x, ((-140, "0b1a1e"), (140, "050c0e"))), opening)
    recess_shadow(patch, opening, 6)

    lip = outline(window, 2.4)
    patch.paint(BLACK, 0.6 * patch.inside(lip - 0.7))
    place(patch, lip, 0.6 * rounded_edge(lip, 1.2), BRASS)

    rule_y = VERSION_LABEL.y + VERSION_LABEL.height + 9.5 - MIDDLE_Y
    rule = box(x, y - rule_y, WINDOW_HALF_WIDTH - WINDOW_MARGIN, 0.5)
    patch.paint(GILT, 0.4 * patch.inside(rule))
