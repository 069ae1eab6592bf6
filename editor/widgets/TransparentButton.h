#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
/** Makes a part of the background picture clickable. */
class TransparentButton : public juce::Button
{
public:
    TransparentButton() : Button("TransparentButton") {}

    void paintButton(juce::Graphics&, bool, bool) override {}
};
} // namespace QMA
