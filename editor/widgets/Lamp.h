#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
/** An indicator that the engine switches on and off. A product that has one draws it. */
class Lamp : public juce::Component
{
public:
    void paint(juce::Graphics&) override = 0;

    void setOn(bool shouldBeOn)
    {
        if (std::exchange(on, shouldBeOn) != shouldBeOn)
            repaint();
    }

    bool isOn() const { return on; }

private:
    bool on = false;
};
} // namespace QMA
