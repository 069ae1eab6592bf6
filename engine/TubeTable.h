#pragma once

#include "engine/Linear.h"
#include "engine/Pair.h"

#include <array>

namespace QMA
{
/** A tube stage's static transfer curve, volts in to volts out, read with clamped linear interpolation. */
class TubeTable
{
public:
    static constexpr int size = 2048;
    static constexpr int lastIndex = size - 1;
    using Values = std::array<double, size>;

    TubeTable(double positionPerVolt, double positionOfZero, const Values& volts);

    /** Where an input voltage lies in the table, as a fractional index. */
    template <typename Voltage>
    Voltage indexOf(Voltage input) const
    {
        return input * (inputScale * lastIndex) + zeroPosition * lastIndex;
    }

    /** The output at a fractional index; the first entry for NaN. */
    double at(double index) const
    {
        if (!(index > 0.0)) [[unlikely]]
            return values.front();
        if (index >= lastIndex) [[unlikely]]
            return values.back();
        return segments[static_cast<int>(index)](index);
    }

    /** The output at a position from 0 to 1. */
    double lookup(double position) const { return at(position * lastIndex); }

    double outputFor(double input) const { return at(indexOf(input)); }

    Pair outputFor(Pair input) const
    {
        const Pair index = indexOf(input);
        return {at(index.first()), at(index.second())};
    }

    const double inputScale;   // position per volt
    const double zeroPosition; // the position of 0 V
    const Values values;

private:
    std::array<Linear, lastIndex> segments; // the line from each entry to the next, over the index
};

inline constexpr double sidechainSupply = 275.0; // V, stages 1 and 2
inline constexpr double audioSupply = 205.0;     // V, stages 3 and 4

// Made when the library loads. Stages 1 to 4 give the plate voltage for a grid-to-cathode voltage; stage 5, a follower,
// gives the cathode voltage for a grid voltage.
extern const TubeTable stage1Table, stage2Table, stage3Table, stage4Table, stage5Table;
} // namespace QMA
