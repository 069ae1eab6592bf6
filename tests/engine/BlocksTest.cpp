/*
 * Pins down the small building blocks of the engine, each a plain calculation without audio
 * running: the choice of oversampling factor, the taps and response of the resampling filter, the
 * light law and the needle position. Expected numbers sit at the borders where behaviour changes.
 */
#include "engine/LightLaw.h"
#include "engine/ResamplingFilter.h"
#include "engine/VuMeter.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace QMA::Test
{
namespace
{
TEST(ResamplingFilter, FactorFollowsTheRate)
{
    // Each border belongs to the higher range: 49999 Hz still gets 4, 50000 Hz gets 2.
    for (const auto& [rate, factor] : {std::pair{49999.0, 4}, {50000.0, 2}, {99999.9, 2}, {100000.0, 1}})
        EXPECT_EQ(oversamplingFor(rate), factor) << rate;
}

TEST(ResamplingFilter, HasTheDesignedTapsAndResponse)
{
    const auto taps = designResamplingFilter(4);
    ASSERT_EQ(taps.size(), 129u);
    // The middle tap is 0.95 divided by the factor: 0.95 / 4 here, 0.95 / 2 for the shorter filter
    // below.
    EXPECT_NEAR(taps[64], 0.2375, 1e-15);
    EXPECT_NEAR(taps[63] * 4, 0.8634831760010592, 1e-13);
    EXPECT_NEAR(taps[0], -2.8171486528219153e-05, 1e-15);
    EXPECT_NEAR(designResamplingFilter(2).at(32), 0.475, 1e-15);

    const auto responseDb = [&](double cyclesPerStep)
    { return decibels(amplitudeAt(taps, cyclesPerStep * 129) * 64.5); };
    EXPECT_NEAR(responseDb(0.0), 0.0, 0.001);
    // At four times the rate, 0.125 cycles per step is half the original sample rate.
    EXPECT_NEAR(responseDb(0.125), -14.5, 0.1);
    for (double frequency = 0.14; frequency < 0.5; frequency += 0.001)
        ASSERT_LT(responseDb(frequency), -83.0) << frequency;
}

TEST(LightLaw, AgreesWithTheExponential)
{
    const LightLaw lightLaw;
    // Steps of 0.1 % cover four decades evenly, and the ratio makes the error relative. At 0.031
    // the exponent is about -645, so the result is tiny but not yet zero.
    for (double volts = 0.031; volts < 400.0; volts *= 1.001)
        ASSERT_NEAR(lightLaw(-volts) / (0.005916079783099616 * std::exp(-20.0 / volts)), 1.0, 1e-12) << volts;
    EXPECT_EQ(lightLaw(0.02), 0.0);
    EXPECT_EQ(lightLaw(0.0), 0.0);
}

TEST(VuMeter, NeedleStaysBetweenItsStops)
{
    // The stops are 0.052 and 0.965; NaN rests on the lower one.
    for (const auto& [value, position] :
         {std::pair{0.5, 0.522}, {0.7189515744274809, 0.7132459}, {1.3, 0.965}, {-0.2, 0.052}, {notANumber, 0.052}})
        EXPECT_NEAR(needlePosition(value), position, 1e-7) << value;
}
} // namespace
} // namespace QMA::Test
