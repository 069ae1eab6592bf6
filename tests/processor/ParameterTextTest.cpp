/*
 * Checks how values from 0 to 1 become text within a range, and how typed text is read back.
 */
#include "processor/ParameterText.h"

#include <gtest/gtest.h>

namespace QMA::Test
{
namespace
{
const ParameterText percent{0, 100, ""}, inDecibels{0, 100, " dB"}, wide{-100, 100, ""}, narrow{-1, 1, ""};

TEST(ParameterText, RoundsToHundredthsAndCutsToFiveCharacters)
{
    // Rounding comes before cutting: 0.99995 is 99.995, rounds to "100.00" and is cut to "100.0".
    // The unit is added after the cut.
    const struct
    {
        const ParameterText& text;
        float value;
        const char* expected;
    } cases[]{{percent, 0, "0.00"},         {percent, 0.00005f, "0.00"},  {percent, 0.0001f, "0.01"},
              {percent, 0.00125f, "0.13"},  {percent, 0.0999f, "9.99"},   {percent, 0.123456f, "12.35"},
              {percent, 0.99994f, "99.99"}, {percent, 0.99995f, "100.0"}, {inDecibels, 1, "100.0 dB"},
              {wide, 0, "-100."},           {narrow, 0.49f, "-0.02"},     {narrow, 0.4999f, "0.00"}};

    for (const auto& [text, value, expected] : cases)
        EXPECT_EQ(text.stringFromValue(value).toStdString(), expected);
}

TEST(ParameterText, ReadsTheLeadingNumber)
{
    // Numbers beyond the range aren't clamped here.
    for (const auto& [typed, value] : {std::pair{"55.70 dB", 0.557f}, {"150", 1.5f}, {"-5", -0.05f}, {"abc", 0.0f}})
        EXPECT_FLOAT_EQ(percent.valueFromString(typed), value);
    // -50 lies 50 above the bottom of a range 200 wide.
    EXPECT_FLOAT_EQ(wide.valueFromString("-50"), 0.25f);
}
} // namespace
} // namespace QMA::Test
