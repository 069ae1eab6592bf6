"""The angle of the meter's needle: for a level in decibels, and in each frame of its strip."""

import numpy as np

from layout import NEEDLE

# A copy of needleTable in engine/VuMeter.h: the position for the VU values 0, 1/14, ... 1.
# fmt: off
NEEDLE_TABLE = (0.052, 0.078, 0.154, 0.227, 0.301, 0.367, 0.449, 0.522,
                0.592, 0.648, 0.709, 0.774, 0.833, 0.909, 0.965)
# fmt: on
ZERO_DB_VALUE = 0.7189515744274809
SWING = 84  # degrees from position 0 to position 1
STEPS = NEEDLE.frames - 1


def angle_of_level(decibels):
    return _angle(_position(decibels))


def angle_of_frame(index):
    """The editor truncates, so a frame stands for a whole step of positions.

    Every frame is drawn as far into its step as 0 dB lies in its own, which rests the needle
    exactly on the 0 mark.
    """
    return _angle((index + _position(0) * STEPS % 1) / STEPS)


def _position(decibels):
    values = np.linspace(0, 1, len(NEEDLE_TABLE))
    return float(np.interp(ZERO_DB_VALUE * 10 ** (decibels / 20), values, NEEDLE_TABLE))


def _angle(position):
    return SWING * (position - 0.5)
