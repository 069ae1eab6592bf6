#pragma once

#include <juce_graphics/juce_graphics.h>

namespace QMA
{
/** A picture of frames stacked from top to bottom. Rows left over at the bottom are never drawn. */
struct Filmstrip
{
    /** The frame that a fractional position falls in; always one of the strip's, the first for NaN. */
    int frameAt(double position) const { return static_cast<int>(std::min(std::max(0.0, position), numFrames - 1.0)); }

    /** Stretches a frame to the given size. Draws nothing without a picture, or for a frame beyond its end. */
    void draw(juce::Graphics& g, int frame, int width, int height) const
    {
        const int frameWidth = image.getWidth(), frameHeight = image.getHeight() / numFrames;
        g.drawImage(image, 0, 0, width, height, 0, frame * frameHeight, frameWidth, frameHeight);
    }

    juce::Image image;
    int numFrames = 1;
};
} // namespace QMA
