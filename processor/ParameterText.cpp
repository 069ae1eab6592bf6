/*
 * Converts between a 0 to 1 value and its display text by a linear map from displayMinimum to
 * displayMaximum.
 */
#include "processor/ParameterText.h"

namespace QMA
{
juce::String ParameterText::stringFromValue(float value) const
{
    constexpr int maxNumberLength = 5;

    const double span = static_cast<double>(displayMaximum) - displayMinimum;
    const auto shown = static_cast<float>(value * span + displayMinimum);
    // A value that is not finite is shown as zero.
    const juce::int64 hundredths = std::isfinite(shown) ? std::llround(shown * 100.0) : 0;

    // Three digits at least, so that 5 hundredths become "005" and then "0.05".
    const auto digits = juce::String(std::abs(hundredths)).paddedLeft('0', 3);
    const auto number = (hundredths < 0 ? "-" : "") + digits.dropLastCharacters(2) + "." + digits.getLastCharacters(2);
    // "100.00" is cut to "100.0".
    return number.substring(0, maxNumberLength) + label;
}

float ParameterText::valueFromString(const juce::String& text) const
{
    const double minimum = displayMinimum;
    return static_cast<float>((text.getFloatValue() - minimum) / (displayMaximum - minimum));
}
} // namespace QMA
