#pragma once

#include "editor/Resources.h"
#include "editor/widgets/Filmstrip.h"
#include "editor/widgets/Meter.h"

namespace QMA
{
/** A meter drawn as one frame of a filmstrip, the first for 0. */
class ImageMeter : public Meter
{
public:
    ImageMeter(const juce::String& imageName, int numFrames, juce::Rectangle<int> bounds)
        : Meter(bounds), filmstrip{productImage(imageName), numFrames}
    {
    }

    void paint(juce::Graphics& g) override
    {
        const int lastFrame = filmstrip.numFrames - 1, frame = frameFor(getValue());
        filmstrip.draw(g, reversed ? lastFrame - frame : frame, getWidth(), getHeight());
    }

    bool reversed = false; // the last frame is for 0

private:
    int frameFor(double position) const { return filmstrip.frameAt((filmstrip.numFrames - 1) * position); }
    bool looksTheSame(double a, double b) const override { return frameFor(a) == frameFor(b); }

    const Filmstrip filmstrip;
};
} // namespace QMA
