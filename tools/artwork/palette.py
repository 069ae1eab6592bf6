"""The panel's colours and materials: petrol anodising, pale brass and ivory print."""

from typing import NamedTuple

import numpy as np


def colour(code):
    return np.array(list(bytes.fromhex(code)), np.float32) / 255


def mix(a, b, amount):
    return a + (b - a) * amount[..., None]


def gradient(value, stops):
    """The colours for `value` along a table of (value, colour code)."""
    channels = np.array([colour(code) for _, code in stops]).T
    places = [place for place, _ in stops]
    return np.stack([np.interp(value, places, channel) for channel in channels], axis=-1)


class Material(NamedTuple):
    colour: np.ndarray
    metal: float  # 0: scatters its colour under a clear coat; 1: mirrors in its colour
    roughness: float  # 0 to 1


BLACK = colour("000000")
WHITE = colour("ffffff")
IVORY = colour("f1e9d6")
GILT = colour("d9b97c")
AMBER = colour("ff8c28")
MIST = colour("b4cccb")

ANODISED = Material(colour("16434c"), 0.8, 0.6)
DARK_ANODISED = Material(colour("122a30"), 0.8, 0.6)
ENAMEL = Material(colour("0b2a31"), 0.0, 0.1)
GRAPHITE = Material(colour("26292b"), 0.1, 0.3)
BRASS = Material(colour("e9c98f"), 1.0, 0.2)
SATIN_BRASS = Material(colour("e6cb9a"), 0.85, 0.5)
NICKEL = Material(colour("dcd8cf"), 1.0, 0.15)
DARK_STEEL = Material(colour("85847f"), 0.9, 0.35)
