#pragma once

#include "editor/Resources.h"
#include "editor/widgets/Filmstrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
/** A switch of two frames, the top one for on. Hovering and pressing don't change its look. */
class Toggle : public juce::ToggleButton
{
public:
    Toggle(const juce::String& imageName, juce::Rectangle<int> bounds) : filmstrip{productImage(imageName), 2}
    {
        setBounds(bounds);
    }

    void paint(juce::Graphics& g) override
    {
        filmstrip.draw(g, getToggleState() != inverted ? 0 : 1, getWidth(), getHeight());
    }

    void mouseDoubleClick(const juce::MouseEvent& e) override
    {
        if (onDoubleClick)
            onDoubleClick(e);
        Button::mouseDown(e);
    }

    bool inverted = false; // the top frame is for off
    std::function<void(const juce::MouseEvent&)> onDoubleClick;

private:
    Filmstrip filmstrip;
};
} // namespace QMA
