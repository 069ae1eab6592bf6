#pragma once

#include "editor/widgets/Filmstrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
/** A push button whose first frame shows it up and whose second shows it pressed. */
class ImageButton : public juce::Button
{
public:
    explicit ImageButton(juce::Image image = {}, juce::Rectangle<int> bounds = {}) : Button("ImageButton")
    {
        setBounds(bounds);
        setImage(std::move(image), 1);
    }

    void setImage(juce::Image image, int numFrames)
    {
        filmstrip = {std::move(image), numFrames};
        repaint();
    }

    void paintButton(juce::Graphics& g, bool /*highlighted*/, bool down) override
    {
        filmstrip.draw(g, stateFrames[down], getWidth(), getHeight());
    }

private:
    static constexpr int stateFrames[]{0, 1};

    Filmstrip filmstrip;
};
} // namespace QMA
