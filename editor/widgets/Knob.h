#pragma once

#include "editor/widgets/Filmstrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
/** A rotary slider drawn as one frame of a filmstrip, the first for its minimum. */
class Knob : public juce::Slider
{
public:
    /** The knob is always drawn at the size of these bounds. */
    Knob(const juce::String& imageName, int numFrames, juce::Rectangle<int> initialBounds);

    /** Text to draw over the frame, centred in the knob's rectangle moved by `offset`. */
    void setCaption(const juce::String& text, const juce::Font& font, juce::Colour colour,
                    juce::Point<int> offset = {});

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    double snapValue(double attemptedValue, DragMode) override;

    std::function<void(const juce::MouseEvent&)> onRightMouseDown, onRightMouseUp;

    // With snapping on, a value becomes the entry of snapValues for the first threshold that it doesn't exceed.
    bool snapEnabled = false;
    juce::Array<double> snapValues, snapThresholds;

private:
    const juce::Rectangle<int> bounds;
    const Filmstrip filmstrip;

    juce::String caption;
    std::optional<juce::Font> captionFont;
    juce::Colour captionColour;
    juce::Point<int> captionOffset;
};
} // namespace QMA
