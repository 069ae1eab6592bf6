#pragma once

#include "engine/Pair.h"

#include <limits>

namespace QMA
{
/** The host's buffers, seen as pairs of channels. Where the count is odd, the last pair's second channel is silent. */
template <typename Sample>
struct Block
{
    /** A sample that is not finite counts as 0. */
    Pair read(int pair, int n) const
    {
        const int channel = 2 * pair;
        return Pair(inputs[channel][n], channel + 1 < numChannels ? inputs[channel + 1][n] : Sample{}).finiteOrZero();
    }

    void write(int pair, int n, Pair x) const
    {
        const int channel = 2 * pair;
        outputs[channel][n] = static_cast<Sample>(x.first());
        if (channel + 1 < numChannels)
            outputs[channel + 1][n] = static_cast<Sample>(x.second());
    }

    /** Writes change(pair, input) for every sample. */
    template <typename Change>
    void transform(Change change) const
    {
        // A delay line may still hold doubles from before the host switched to floats.
        constexpr double largest = std::numeric_limits<Sample>::max();
        for (int pair = 0; 2 * pair < numChannels; ++pair)
            for (int n = 0; n < numSamples; ++n)
                write(pair, n, change(pair, read(pair, n)).clamped(-largest, largest));
    }

    int numSamples, numChannels;
    Sample** inputs;
    Sample** outputs;
};
} // namespace QMA
