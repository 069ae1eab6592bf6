"""Where everything is, in the editor's logical pixels. The bounds mirror the editor's own."""

from typing import NamedTuple


class Rect(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2


class Picture(NamedTuple):
    path: str  # below resources/
    bounds: Rect
    size: tuple  # of the file, in stored pixels
    frames: int

    @property
    def frame_size(self):
        return self.size[0], self.size[1] // self.frames


# fmt: off
BACKGROUND   = Picture("product/Background.png",        Rect(  0,   0, 933, 254), (1866,   508),   1)
ABOUT        = Picture("product/About.png",             Rect(  0,   0, 933, 254), (1866,   508),   1)
BANNER       = Picture("framework/banner.png",          Rect(  2, 256, 171,  27), ( 342,   108),   2)
SETTINGS     = Picture("framework/settings.png",        Rect(887, 255,  23,  27), (  46,   108),   2)
POWER_SWITCH = Picture("product/PowerSwitch.png",       Rect( 69,  78,  50,  82), ( 100,   330),   2)
MODE_SWITCH  = Picture("product/CompSwitch.png",        Rect( 69, 158,  50,  82), ( 100,   330),   2)
GAIN_KNOB    = Picture("product/KnobGain.png",          Rect(163,  44, 162, 162), ( 324, 32724), 101)
NEEDLE       = Picture("product/VUNeedle.png",          Rect(384,  80, 170, 130), ( 340, 26260), 101)
PEAK_KNOB    = Picture("product/KnobPeakReduction.png", Rect(610,  44, 162, 162), ( 324, 32724), 101)
LAMP         = Picture("product/Power.png",             Rect(775,  10, 100, 100), ( 200,   400),   2)
SELECTOR     = Picture("product/KnobVU.png",            Rect(774, 102,  99, 105), ( 198,   634),   3)

ABOUT_BUTTON  = Rect(425, 159,  81, 81)
VERSION_LABEL = Rect(567,  51, 175, 14)
# fmt: on

PANEL = BACKGROUND.bounds

# The badge sits on the panel's middle line, under the about button, and hides the needle's pivot.
HUB = (PANEL.centre[0], ABOUT_BUTTON.centre[1])
