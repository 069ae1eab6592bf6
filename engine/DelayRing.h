#pragma once

#include "engine/Pair.h"

#include <algorithm>
#include <vector>

namespace QMA
{
/** The last `length` samples of two channels.

    Every sample is stored twice, one length apart, so that the whole history is always one contiguous run and a
    convolution never wraps.
*/
class DelayRing
{
public:
    /** Leaves the ring as it was if the allocation fails. */
    void reallocate(int newLength)
    {
        slots = std::vector<Pair>(2 * static_cast<std::size_t>(newLength));
        length = newLength;
        writeIndex = 0;
    }

    void clear()
    {
        std::ranges::fill(slots, Pair{});
        writeIndex = 0;
    }

    /** `length` samples, the oldest first. */
    const Pair* history() const { return slots.data() + writeIndex; }

    void push(Pair x)
    {
        Pair* const slot = slots.data() + writeIndex;
        slot[0] = slot[length] = x;
        writeIndex = writeIndex + 1 < length ? writeIndex + 1 : 0;
    }

    /** Pushes x and returns the sample of `length` pushes ago. */
    Pair delay(Pair x)
    {
        const Pair oldest = *history();
        push(x);
        return oldest;
    }

private:
    std::vector<Pair> slots;
    int length = 0;
    int writeIndex = 0;
};
} // namespace QMA
