#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace QMA
{
/** The conductance that the photoresistor would settle at for a voltage across the light:

        lightLawScale · exp(−lightLawVoltage / |v|)

    This lies in the feedback loop, and the C library's exp differs in speed severalfold from one target to the next, so
    it is worked out here: whole octaves go into the exponent, steps of an octave come from a table and the rest from a
    short series. The relative error is below 1e-12.
*/
class LightLaw
{
public:
    static constexpr double lightLawScale = 0.005916079783099616; // S
    static constexpr double lightLawVoltage = 20.0;               // V

    LightLaw()
    {
        for (int i = 0; i < stepsPerOctave; ++i)
            firstOctave[i] = lightLawScale * std::exp(i * step);
    }

    /** Needs rounding to nearest. */
    double operator()(double voltage) const
    {
        const double magnitude = std::abs(voltage);
        if (!(magnitude > darkBelow))
            return 0.0;

        // Adding `rounder` leaves the nearest whole number in the low bits of the sum.
        constexpr double rounder = 0x1.8p52;
        const double steps = (-lightLawVoltage / step) / magnitude;
        const double sum = steps + rounder;
        const double rest = steps - (sum - rounder);

        const auto wholeSteps = std::bit_cast<std::uint64_t>(sum);
        const auto octaves = (wholeSteps / stepsPerOctave) << mantissaBits;
        const auto coarse = std::bit_cast<std::uint64_t>(firstOctave[wholeSteps % stepsPerOctave]) + octaves;

        const double fine = (1.0 + step * rest) + (rest * rest) * (step * step / 2.0 + step * step * step / 6.0 * rest);
        return std::bit_cast<double>(coarse) * fine;
    }

private:
    static constexpr int stepsPerOctave = 256;
    static constexpr double step = std::numbers::ln2 / stepsPerOctave;
    static constexpr int mantissaBits = 52;
    static constexpr double darkBelow = 0.03; // V; the law gives 1e-292 S here, near the end of a double's range

    std::array<double, stepsPerOctave> firstOctave;
};
} // namespace QMA
