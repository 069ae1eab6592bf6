"""The background: the plate, its printing, and every part that never moves."""

import badge
import knob
import lamp
import meter
import plate
import selector
import switch
from canvas import Canvas
from layout import BACKGROUND, GAIN_KNOB, HUB, MODE_SWITCH, PEAK_KNOB, POWER_SWITCH
from lettering import BYLINE, HEADING, LEFT, RIGHT, Style, emboss, width_of, write
from palette import GILT, IVORY
from shapes import box, polar, spoke

NAME = Style("ExtraBold", 27, 11)
TITLE = Style("Bold", 12.5, 2.2)
POSITION = Style("Bold", 9.5, 0.6)
NUMERAL = Style("Bold", 10.5, 0.2)

NAME_Y = 27
TITLE_Y = 219
VENT_CENTRE = (104, 41)
BYLINE_OFFSET = 138  # from the middle of the name to the near end of each byline
RULE_OFFSET, RULE_HALF_LENGTH = 111, 17
MARK_GAP = 4  # between a knob's skirt and its marks
MARK_LENGTH = 7.5

DIALS = ((GAIN_KNOB, "GAIN"), (PEAK_KNOB, "PEAK REDUCTION"))

# Each switch: its title, then the legends of its upper and its lower position.
SWITCHES = ((POWER_SWITCH, "POWER", "ON", "OFF"), (MODE_SWITCH, "MODE", "LIMIT", "COMPRESS"))

# Each line of the selector's legends, and its offset from the axis.
SOURCES = (("IN", (-30, -30)), ("GAIN", (0, -57)), ("REDUCTION", (0, -46)), ("OUT", (35, -30)))


def background():
    canvas = Canvas.for_frame(BACKGROUND)
    plate.draw(canvas)
    plate.draw_vent(canvas, VENT_CENTRE)
    _masthead(canvas)
    meter.draw(canvas)
    badge.draw(canvas, HUB)
    for picture, title in DIALS:
        knob.draw_body(canvas, picture)
        _scale(canvas.around(picture.bounds.centre, picture.bounds.width))
        write(canvas, title, (picture.bounds.centre[0], TITLE_Y), TITLE)
    for row in SWITCHES:
        _switch(canvas, *row)
    _selector(canvas)
    lamp.draw_seat(canvas)
    write(canvas, "POWER", (lamp.CENTRE[0], NAME_Y), HEADING)
    return canvas.pixels(dither=True)[..., :3]


def _masthead(canvas):
    patch = canvas.around((HUB[0], NAME_Y), HUB[0], NAME_Y)
    emboss(patch, "OSTREL", (0, 0), NAME)
    write(patch, "TUBE LEVELING AMPLIFIER", (-BYLINE_OFFSET, 0), BYLINE, RIGHT)
    write(patch, "WITH OPTICAL GAIN CELL", (BYLINE_OFFSET, 0), BYLINE, LEFT)
    rules = box(abs(patch.x) - RULE_OFFSET, abs(patch.y) - 1.5, RULE_HALF_LENGTH, 0.5)
    patch.paint(GILT, patch.inside(rules))


def _scale(canvas):
    for value in range(0, 101, 2):
        angle = knob.angle_of(value / 100)
        if value % 10:
            _mark(canvas, knob.SKIRT_RADIUS, angle, length=4, width=0.9, ink=GILT)
        else:
            _mark(canvas, knob.SKIRT_RADIUS, angle)
            _numeral(canvas, str(value), angle)


def _mark(canvas, skirt_radius, angle, length=MARK_LENGTH, width=1.5, ink=IVORY):
    foot = skirt_radius + MARK_GAP
    canvas.paint(ink, canvas.inside(spoke(canvas.x, canvas.y, angle, foot, foot + length, width)))


def _numeral(canvas, text, angle):
    """Wide numerals stand further out at the sides, so all keep the same gap to their marks."""
    x, y = polar(1, angle)
    clear = knob.SKIRT_RADIUS + 2 * MARK_GAP + MARK_LENGTH
    at = (x * (clear + width_of(text, NUMERAL) / 2), y * (clear + NUMERAL.size / 2))
    write(canvas, text, at, NUMERAL)


def _switch(canvas, picture, title, upper, lower):
    switch.draw_seat(canvas, picture)
    x, y = switch.axis(picture)
    write(canvas, title, (x, y - 35), HEADING)
    write(canvas, upper, (x + 16, y - 19), POSITION, LEFT)
    write(canvas, lower, (x + 16, y + 19), POSITION, LEFT)


def _selector(canvas):
    selector.draw_seat(canvas)
    write(canvas, "METER", (selector.CENTRE[0], TITLE_Y), TITLE)
    patch = canvas.around(selector.CENTRE, 3 * selector.SKIRT_RADIUS)
    for angle in selector.ANGLES:
        _mark(patch, selector.SKIRT_RADIUS + 1, angle, length=6.5)
    for legend, offset in SOURCES:
        write(patch, legend, offset, POSITION)
