#pragma once

#include "engine/Controls.h"
#include "engine/Resamplers.h"
#include "engine/Transformer.h"
#include "engine/TubeAmplifier.h"

namespace QMA
{
/** The blocks that every channel has to itself, for two channels at a time.

    A base-rate sample is takeInput(), both halves of each oversampled step, and giveOutput().

    The tubes run one base-rate sample behind the attenuator. That adds no latency, as the downsampler needs nothing
    newer, and it gives the processor work that is ready while the gain cell's feedback loop keeps it waiting.
*/
class AudioPath
{
public:
    void prepare(double sampleRate, int oversampling, std::span<const double> resamplingFilter)
    {
        inputTransformer.prepare(sampleRate, inputFluxGain);
        upsampler.prepare(resamplingFilter, oversampling);
        tubes.prepare(sampleRate * oversampling);
        downsampler.prepare(resamplingFilter);
        outputTransformer.prepare(sampleRate, outputFluxGain);
        dryDelay.reallocate(resamplingSpan);
    }

    void reset()
    {
        inputTransformer.reset();
        upsampler.reset();
        gainRc = 0.0;
        waitingForTubes.fill(0.0);
        tubes.reset();
        downsampler.reset();
        outputTransformer.reset();
        dryDelay.clear();
    }

    void takeInput(Pair x) { upsampler.push(inputTransformer.process(x) * voltageScale); }

    /** Returns the volts at the attenuator's input. */
    template <int oversampling>
    Pair stepBeforeAttenuator(int phase)
    {
        upsampled = upsampler.process<oversampling>(phase);
        downsampler.push(tubes.process(waitingForTubes[phase]));
        return upsampled;
    }

    void stepAfterAttenuator(int phase, double attenuatorGain, const ControlValues& controls)
    {
        gainRc += (upsampled * (attenuatorGain * controls.gain) - gainRc) * controls.gainCoef;
        waitingForTubes[phase] = gainRc;
    }

    template <int oversampling>
    Pair giveOutput()
    {
        return outputTransformer.process(downsampler.process<oversampling>() * (1.0 / voltageScale)) * outputTrim;
    }

    /** Delays by as much as the two resamplers do together. */
    Pair delayDry(Pair x) { return dryDelay.delay(x); }

private:
    static constexpr double inputFluxGain = 48.3412769135275, outputFluxGain = 2.122299962057305; // per second
    static constexpr double voltageScale = 8.70142984443495;                                      // V at full scale
    static constexpr double outputTrim = 0.25118864315095796;                                     // −12 dB

    Transformer inputTransformer;
    Upsampler upsampler;
    Pair upsampled, gainRc;
    std::array<Pair, maxOversampling> waitingForTubes;
    TubeAmplifier tubes;
    Downsampler downsampler;
    Transformer outputTransformer;
    DelayRing dryDelay;
};
} // namespace QMA
