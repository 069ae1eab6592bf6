#pragma once

#include "engine/DelayRing.h"
#include "engine/ResamplingFilter.h"

#include <array>
#include <span>

namespace QMA
{
/** term(0) + … + term(count − 1), in four running sums so that no addition waits for the one before it. */
template <int count, typename Term>
Pair sumOf(Term term)
{
    static_assert(count % 4 == 0);
    Pair a = term(0), b = term(1), c = term(2), d = term(3);
    for (int k = 4; k < count; k += 4)
    {
        a += term(k);
        b += term(k + 1);
        c += term(k + 2);
        d += term(k + 3);
    }
    return (a + b) + (c + d);
}

/** Polyphase interpolator: push() one base-rate sample, then read each phase of it. */
class Upsampler
{
public:
    void prepare(std::span<const double> filter, int oversampling)
    {
        upsamplerTaps = {};
        for (int n = 0; n < std::ssize(filter); ++n)
            upsamplerTaps[n % oversampling][n / oversampling] = filter[n] * oversampling;
        upsamplerHistory.reallocate(resamplingSpan + 1);
    }

    void reset() { upsamplerHistory.clear(); }
    void push(Pair x) { upsamplerHistory.push(x); }

    template <int oversampling>
    Pair process(int phase) const
    {
        const Pair* const newest = upsamplerHistory.history() + resamplingSpan;
        if constexpr (oversampling == 1)
            return newest[-resamplingSpan / 2]; // only the centre tap is not zero

        const auto tap = [&](int k) { return upsamplerTaps[phase][k] * newest[-k]; };
        return sumOf<resamplingSpan>(tap) + tap(resamplingSpan);
    }

private:
    std::array<std::array<Pair, resamplingSpan + 1>, maxOversampling> upsamplerTaps;
    DelayRing upsamplerHistory;
};

/** Decimator: push() the oversampled steps, and read one base-rate sample for every `oversampling` of them. */
class Downsampler
{
public:
    void prepare(std::span<const double> filter)
    {
        std::ranges::copy(filter, downsamplerTaps.begin());
        downsamplerHistory.reallocate(static_cast<int>(filter.size()));
    }

    void reset() { downsamplerHistory.clear(); }
    void push(Pair x) { downsamplerHistory.push(x); }

    template <int oversampling>
    Pair process() const
    {
        // Tap k meets the value pushed k steps ago, next[-k]. Tap 0 has no such value and takes the oldest instead.
        constexpr int order = resamplingSpan * oversampling, centre = order / 2;
        const Pair* const oldest = downsamplerHistory.history();
        const Pair* const next = oldest + order + 1;
        if constexpr (oversampling == 1)
            return next[-centre]; // only the centre tap is not zero

        // The filter is symmetric, so taps k and order − k share a product. That counts the centre tap twice.
        const auto mirroredTaps = [&](int i)
        { return downsamplerTaps[i + 1] * (next[-(i + 1)] + next[i + 1 - order]); };
        return sumOf<centre>(mirroredTaps) - downsamplerTaps[centre] * next[-centre] +
               downsamplerTaps[0] * (*oldest + next[-order]);
    }

private:
    std::array<Pair, resamplingSpan * maxOversampling + 1> downsamplerTaps;
    DelayRing downsamplerHistory;
};
} // namespace QMA
