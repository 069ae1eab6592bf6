#pragma once

#include "engine/Biquad.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace QMA
{
/** The needle's position, 0 to 1, for meter values 0, 1/14, … 1. The printed scale is placed through this table too. */
inline constexpr std::array<double, 15> needleTable{0.052, 0.078, 0.154, 0.227, 0.301, 0.367, 0.449, 0.522,
                                                    0.592, 0.648, 0.709, 0.774, 0.833, 0.909, 0.965};

inline double needlePosition(double meterValue)
{
    constexpr int numSteps = static_cast<int>(needleTable.size()) - 1;
    const double steps = std::min(std::max(0.0, meterValue), 1.0) * numSteps;
    const int i = std::min(static_cast<int>(steps), numSteps - 1);
    return needleTable[i] + (needleTable[i + 1] - needleTable[i]) * (steps - i);
}

/** The meter's source switch and the ballistics of its movement, at the base rate. */
class VuMeter
{
public:
    enum class Source
    {
        input,
        gainReduction,
        output
    };

    void prepare(double sampleRate) { vuFilter = secondOrderLowPass(cornerHz, q, sampleRate); }
    void setSource(Source source) { vuSource = source; }

    /** At rest for silence through an attenuator of the given gain. */
    void reset(double attenuatorGain)
    {
        const double rest = select(0.0, attenuatorGain, 0.0);
        vuFilterState.fill(rest);
        vuValue.store(rest, std::memory_order_relaxed);
    }

    void process(double inputPeak, double minimumGain, double outputPeak)
    {
        // Direct form I, whose history is the needle itself and can be held between its end stops.
        const double x = select(inputPeak, minimumGain, outputPeak);
        const auto [x1, x2, y1, y2] = vuFilterState;
        const double y = vuFilter.b0 * x + vuFilter.b1 * x1 + vuFilter.b2 * x2 - vuFilter.a1 * y1 - vuFilter.a2 * y2;
        vuFilterState = {x, x1, std::clamp(y, 0.0, 1.0), y1};
        vuValue.store(y, std::memory_order_relaxed);
    }

    /** From any thread. */
    double getPosition() const { return needlePosition(vuValue.load(std::memory_order_relaxed)); }

private:
    static constexpr double cornerHz = 2.0, q = 0.45;
    static constexpr double peakMeterScale = 5.623320761297995; // +15 dB
    static constexpr double gainMeterScale = 1.70595;           // puts the dark attenuator on the 0 mark

    double select(double inputPeak, double gain, double outputPeak) const
    {
        if (vuSource == Source::gainReduction)
            return gain * gainMeterScale;
        return (vuSource == Source::input ? inputPeak : outputPeak) * peakMeterScale;
    }

    Biquad vuFilter;
    Source vuSource = Source::gainReduction;
    std::array<double, 4> vuFilterState{};

    std::atomic<double> vuValue = 0.0;
    static_assert(std::atomic<double>::is_always_lock_free);
};
} // namespace QMA
