"""A supersampled surface that is painted in logical pixels, back to front."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

SUPERSAMPLING = 3  # samples per stored pixel, each way
DITHER_SEED = 1


@dataclass
class Canvas:
    """Display colours, premultiplied by alpha: layers blend here as they will in the editor."""

    x: np.ndarray  # one row of sample positions
    y: np.ndarray  # one column of them
    rgba: np.ndarray

    @classmethod
    def for_frame(cls, picture):
        """An empty frame. Its samples follow the stretch with which the editor will draw it."""
        left, top, width, height = picture.bounds
        columns, rows = (count * SUPERSAMPLING for count in picture.frame_size)
        x = left + (np.arange(columns, dtype=np.float32) + 0.5) * (width / columns)
        y = top + (np.arange(rows, dtype=np.float32) + 0.5) * (height / rows)
        return cls(x[None, :], y[:, None], np.zeros((rows, columns, 4), np.float32))

    @property
    def pitch(self):
        """Logical pixels from one sample to the next."""
        return float(self.x[0, -1] - self.x[0, 0]) / (self.x.size - 1)

    @property
    def shape(self):
        return self.rgba.shape[:2]

    def around(self, centre, reach_x, reach_y=None):
        """The part near `centre`, which becomes its origin. Painting it paints this canvas."""
        x, y = self.x - centre[0], self.y - centre[1]
        reach_y = reach_y or reach_x
        columns = slice(*np.searchsorted(x[0], (-reach_x, reach_x)))
        rows = slice(*np.searchsorted(y[:, 0], (-reach_y, reach_y)))
        return Canvas(x[:, columns], y[rows], self.rgba[rows, columns])

    def inside(self, distance):
        """The coverage of a shape given by its signed distance."""
        return np.clip(0.5 - distance / self.pitch, 0, 1)

    def blurred(self, field, radius):
        """A near-Gaussian blur, made of three box filters so that wide ones stay cheap."""
        width = 2 * round(radius / self.pitch) + 1
        for _ in range(3):
            field = ndimage.uniform_filter(field, width, mode="nearest")
        return field

    def shifted(self, field, offset):
        samples = [round(distance / self.pitch) for distance in reversed(offset)]
        return ndimage.shift(field, samples, order=0, mode="nearest")

    def paint(self, colour, coverage):
        coverage = np.asarray(coverage, np.float32)[..., None]
        self.rgba *= 1 - coverage
        self.rgba[..., :3] += coverage * colour
        self.rgba[..., 3:] += coverage

    def keep(self, coverage):
        """Erases everything else."""
        self.rgba *= coverage[..., None]

    def pixels(self, dither=False):
        """The stored pixels: 8-bit RGBA with straight alpha, all zero where transparent."""
        n = SUPERSAMPLING
        mean = sum(self.rgba[row::n, column::n] for row in range(n) for column in range(n)) / n**2
        mean[..., :3] /= np.maximum(mean[..., 3:], 1e-6)
        levels = mean * 255
        if dither:
            rng = np.random.default_rng(DITHER_SEED)
            levels[..., :3] += rng.triangular(-1, 0, 1, levels.shape[:2])[..., None]
        levels = np.clip(np.rint(levels), 0, 255).astype(np.uint8)
        levels[levels[..., 3] == 0] = 0
        return levels
