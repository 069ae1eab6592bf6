#!/usr/bin/python3
"""Draws all of the editor's pictures into resources/. Two runs give the same bytes.

Needs the Debian 12 packages python3-numpy, python3-scipy, python3-pil and fonts-manrope.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # before our own modules load, to keep the source tree clean

import numpy as np
from PIL import Image

import about
import bottom_bar
import front
import knob
import lamp
import layout
import meter
import selector
import switch

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def pictures():
    """Each picture with its frames, from the top of the strip down."""
    yield layout.BACKGROUND, [front.background()]
    yield layout.ABOUT, [about.picture()]
    yield layout.BANNER, [bottom_bar.banner_frame(pressed) for pressed in (False, True)]
    yield layout.SETTINGS, [bottom_bar.settings_frame(pressed) for pressed in (False, True)]
    yield layout.LAMP, [lamp.frame(lit) for lit in (False, True)]
    yield layout.SELECTOR, [selector.frame(angle) for angle in selector.ANGLES]
    yield layout.NEEDLE, [meter.needle_frame(index) for index in range(layout.NEEDLE.frames)]

    for picture in (layout.POWER_SWITCH, layout.MODE_SWITCH):
        yield picture, [switch.frame(picture, throw) for throw in (switch.UP, switch.DOWN)]

    # The two large knobs are a matched pair.
    values = np.linspace(0, 1, layout.GAIN_KNOB.frames)
    frames = [knob.frame(layout.GAIN_KNOB, value) for value in values]
    yield layout.GAIN_KNOB, frames
    yield layout.PEAK_KNOB, frames


def save(picture, frames):
    strip = np.concatenate(frames)
    unused_rows = picture.size[1] - len(strip)
    strip = np.pad(strip, ((0, unused_rows), (0, 0), (0, 0)))

    path = RESOURCES / picture.path
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(strip).save(path, optimize=True)
    print(f"{picture.path}: {path.stat().st_size} bytes")


if __name__ == "__main__":
    for picture, frames in pictures():
        save(picture, frames)
