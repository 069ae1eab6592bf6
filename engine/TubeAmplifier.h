#pragma once

#include "engine/Biquad.h"
#include "engine/TubeTable.h"

namespace QMA
{
/** The audio path's tubes, at the oversampled rate: two gain stages (3 and 4) and a follower (5), each with its
    coupling capacitor.
*/
class TubeAmplifier
{
public:
    void prepare(double rate)
    {
        highPass3 = rcHighPass(coupling3Seconds, rate);
        highPass4 = rcHighPass(coupling4Seconds, rate);
        highPass5 = rcHighPass(coupling5Seconds, rate);
    }

    /** Every capacitor charged to the rest voltage before it, so that there is no thump. */
    void reset()
    {
        stage5Output = stage5Rest;
        highPass3State.reset(highPass3, stage3Table.outputFor(0.0));
        highPass4State.reset(highPass4, stage4Table.outputFor(0.0) - stage5Rest);
        highPass5State.reset(highPass5, stage5Rest);
    }

    /** Volts in, volts out. */
    Pair process(Pair grid3)
    {
        const Pair grid4 = highPass3State.process(highPass3, stage3Table.outputFor(grid3));

        // The follower's grid is bootstrapped: it rides on the follower's output of the step before.
        const Pair drive5 = highPass4State.process(highPass4, stage4Table.outputFor(grid4) - stage5Output);
        stage5Output = stage5Table.outputFor(drive5 + stage5Output);
        return highPass5State.process(highPass5, stage5Output);
    }

private:
    static constexpr double coupling3Seconds = 0.047, coupling4Seconds = 0.0094, coupling5Seconds = 0.05;
    static constexpr double stage5Rest = 201.6684667897521; // V, where the follower's output equals its input

    Biquad highPass3, highPass4, highPass5;

    Pair stage5Output;
    FirstOrderState<Pair> highPass3State, highPass4State, highPass5State;
};
} // namespace QMA
