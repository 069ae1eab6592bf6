#pragma once

#include <juce_core/juce_core.h>

namespace QMA
{
/** How a parameter that runs from 0 to 1 is shown to the user, and read back. */
struct ParameterText
{
    /** Two decimals, cut to five characters, then the label: "25.00", "100.0", "-6.00 dB". */
    juce::String stringFromValue(float value) const;

    /** Reads the number at the start of the text. The result is not limited to 0 to 1. */
    float valueFromString(const juce::String& text) const;

    float displayMinimum, displayMaximum;
    juce::String label;
};
} // namespace QMA
