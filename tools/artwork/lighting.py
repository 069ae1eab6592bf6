"""One studio for every part: a soft key light above and to the left, and the shadows it casts."""

import numpy as np

from palette import BLACK
from shapes import bell, ramp

GAMMA = 2.2
KEY = (-0.36, -0.66, 0.66)  # unit vector to the light; z points at the viewer
BOUNCE = (0.45, 0.80, 0.40)  # to the patch of desk that throws a little of it back
AMBIENT = 0.22
COAT_REFLECTANCE = 0.04
HIGHLIGHT_KNEE = 0.7  # linear level above which highlights roll off
SHADOW_FALL = (0.36, 0.72)  # how far a shadow moves for each pixel of height
SHADOW_SPREAD = 0.36  # and how much it blurs


def shade(canvas, height, material, finish=1.0):
    """The display colours of a relief. `finish` scales its brightness, for grain and sheen."""
    slope_y, slope_x = np.gradient(np.asarray(height, np.float32), canvas.pitch)
    nz = 1 / np.sqrt(1 + slope_x**2 + slope_y**2)
    normal = (-slope_x * nz, -slope_y * nz, nz)
    mirrored = (2 * nz * normal[0], 2 * nz * normal[1], 2 * nz * nz - 1)

    scattered = AMBIENT + 1.15 * np.maximum(_dot(normal, KEY), 0)
    reflected = _studio(mirrored, material.roughness)
    coat = (COAT_REFLECTANCE + 0.3 * (1 - nz) ** 3) * (1 - material.roughness) ** 2
    coat *= 1 - material.metal
    glare = coat * np.maximum(reflected - 0.35, 0)
    tinted = (scattered + material.metal * (reflected - scattered)) * finish
    return _display(tinted[..., None] * material.colour**GAMMA + (glare * finish)[..., None])


def place(canvas, distance, height, material, finish=1.0):
    """Paints a solid part with the given outline and relief."""
    canvas.paint(shade(canvas, height, material, finish), canvas.inside(distance))


def shadow_of(canvas, coverage, height):
    offset = [height * fall for fall in SHADOW_FALL]
    return canvas.blurred(canvas.shifted(coverage, offset), height * SHADOW_SPREAD)


def cast_shadow(canvas, coverage, height, strength=0.6):
    """The shadow of a part standing on the surface: dense at its foot, soft further out."""
    for share in (1.0, 0.45, 0.15):
        canvas.paint(BLACK, strength * 0.7 * shadow_of(canvas, coverage, height * share))


def recess_shadow(canvas, opening, depth, strength=0.6):
    """The shadow that the rim of an opening throws on its floor."""
    canvas.paint(BLACK, strength * shadow_of(canvas, 1 - opening, depth) * opening)


def spun_sheen(x, y):
    """The bow tie of light on a face turned on a lathe. It points at the light, come what may."""
    off_axis = np.arctan2(x * KEY[1] - y * KEY[0], x * KEY[0] + y * KEY[1])
    across, along = np.sin(off_axis), np.cos(off_axis)
    lobes = 1.35 * bell(across, 0.24) + 0.85 * bell(across, 0.68)
    return 0.36 + lobes * (1 + 0.2 * along) + 0.3 * bell(along, 0.3)


def _studio(direction, roughness):
    """The brightness that a surface of this roughness sees in a direction."""
    spread = 0.07 + 0.45 * roughness
    key = np.exp((_dot(direction, KEY) - 1) / spread) * 0.85 / spread
    bounce = 0.55 * np.exp((_dot(direction, BOUNCE) - 1) / spread)
    ceiling = 0.5 * ramp(-direction[1], -0.3 - roughness, 0.4 + roughness)
    return (0.05 + key + bounce + ceiling) * (0.25 + 0.75 * ramp(direction[2], -0.9, 0.1))


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _display(linear):
    room = 1 - HIGHLIGHT_KNEE
    excess = np.maximum(linear - HIGHLIGHT_KNEE, 0)
    return (np.clip(linear, 0, HIGHLIGHT_KNEE) + room * excess / (excess + room)) ** (1 / GAMMA)
