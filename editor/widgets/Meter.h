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

    /** Called on every tick of the editor's timer; a meter that looks the same costs no painting. NaN counts as 0. */
    virtual void setValue(double newValue)
    {
        if (juce::approximatelyEqual(newValue, value))
            return;

        const double oldValue = std::exchange(value, std::min(std::max(0.0, newValue), 1.0));
        if (label != nullptr)
            label->setText(formatter ? formatter(value) : juce::String(value), juce::dontSendNotification);
        if (!looksTheSame(oldValue, value))
            repaint();
    }

    double getValue() const { return value; }

    std::function<juce::String(double)> formatter;
    juce::Label* label = nullptr;

private:
    virtual bool looksTheSame(double a, double b) const { return a == b; }

    double value = 0.0;
};
} // namespace QMA
