#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
/** Shows a value from 0 to 1, and optionally mirrors it as text in a label. */
class Meter : public juce::Component
{
public:
    explicit Meter(juce::Rectangle<int> bounds) { setBounds(bounds); }

    void paint(juce::Graphics&) override = 0;

    /** Called on every tick of the editor's timer; a value at rest costs no painting. NaN counts as 0. */
    virtual void setValue(double newValue)
    {
        if (juce::approximatelyEqual(newValue, value))
            return;

        value = std::min(std::max(0.0, newValue), 1.0);
        if (label != nullptr)
            label->setText(formatter ? formatter(value) : juce::String(value), juce::dontSendNotification);
        repaint();
    }

    double getValue() const { return value; }

    std::function<juce::String(double)> formatter;
    juce::Label* label = nullptr;

private:
    double value = 0.0;
};
} // namespace QMA
