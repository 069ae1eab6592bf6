/*
 * Levels a block sample by sample: each base-rate sample goes into the channel pairs' paths, then
 * through one, two or four oversampled steps in which a single gain cell, fed the mean of the
 * channels, sets one gain for all of them, and the result is mixed with a delayed dry copy. This
 * path runs only once prepare() has succeeded; until then samples pass unchanged. Parameters go to
 * the controls and the meter, while powerOn is a separate copy of the switch for the two readout
 * getters.
 */
#include "engine/OstrelDsp.h"

#include "engine/OstrelParameters.h"
#include "engine/ScopedFloatMode.h"

#include <cmath>

namespace QMA
{
namespace
{
/** +60 dBFS: beyond any real signal, yet low enough for the model to recover from quickly. */
Pair limited(Pair x)
{
    constexpr double limit = 1000.0;
    return x.clamped(-limit, limit);
}
} // namespace

OstrelDsp::OstrelDsp(BaseProcessor* owner) : BaseDsp(owner)
{
    // Each of the two resampling filters delays by half its span, 16 samples, so together they
    // make 32 whatever the oversampling.
    latencySamples = resamplingSpan;
    resetParameters();
}

void OstrelDsp::prepare(double newSampleRate, int newBlockSize, int newNumInputs, int newNumOutputs)
{
    // NaN differs even from itself, so such a rate counts as changed on each call and ends in the
    // early return below.
    const bool changed = newSampleRate != sampleRate || newBlockSize != blockSize || newNumInputs != numInputs ||
                         newNumOutputs != numOutputs;
    if (changed || !prepared)
    {
        // Cleared first, so that an exception from an allocation in design() also leaves the plain
        // pass-through in force.
        prepared = false;
        resetState(); // should we get no further, the meters show no gain reduction
        sampleRate = newSampleRate;
        blockSize = newBlockSize;
        numInputs = newNumInputs;
        numOutputs = newNumOutputs;
        if (!(std::isfinite(sampleRate) && sampleRate > 0.0))
            return;

        design();
        resetParameters();
        prepared = true;
    }
    // Needed again after a new design, since the reset above acted on the old paths and rates.
    resetState();
}

void OstrelDsp::design()
{
    oversampling = oversamplingFor(sampleRate);
    const auto resamplingFilter = designResamplingFilter(oversampling);

    // With no channels the share is 1 instead of a division by zero. Two channels share a path and
    // an odd one gets its own, so 3 channels make 2 paths.
    channelShare = 1.0 / std::max(activeChannels(), 1);
    paths.resize((activeChannels() + 1) / 2);
    for (auto& path : paths)
        path.prepare(sampleRate, oversampling, resamplingFilter);
    controls.prepare(sampleRate, oversampling);
    gainCell.prepare(sampleRate * oversampling);
    meter.prepare(sampleRate);
}

void OstrelDsp::resetParameters()
{
    for (int index = 0; index < ParameterIndex::count; ++index)
        setParameter(index, defaultParameterValues[index]);
}

void OstrelDsp::resetState()
{
    for (auto& path : paths)
        path.reset();
    controls.reset();
    gainCell.reset();
    // Comes last, because the meter's resting place is taken from the gain cell after its reset.
    meter.reset(gainCell.getAttenuatorGain());
}

int OstrelDsp::activeChannels() const
{
    // The surplus side is ignored: 2 inputs and 1 output give 1 channel.
    return std::clamp(std::min(numInputs, numOutputs), 0, maxChannels);
}

void OstrelDsp::setParameter(int parameterIndex, float value)
{
    // NaN and infinities leave the old setting in place. A NaN would also slip through the clamp
    // below into an undefined conversion to int.
    if (!std::isfinite(value))
        return;

    const bool switchedOn = value > 0.5f;
    switch (parameterIndex)
    {
    case ParameterIndex::power:
        powerOn.store(switchedOn, std::memory_order_relaxed);
        return controls.setPower(switchedOn);
    case ParameterIndex::gain:
        return controls.setGain(value);
    case ParameterIndex::peakReduction:
        return controls.setPeakReduction(value);
    case ParameterIndex::mode:
        return controls.setLimiting(switchedOn);
    case ParameterIndex::vuLevel:
        // The clamp keeps the source within 0 to 2 and the cast drops the fraction, so 1.9 selects
        // 1.
        return meter.setSource(static_cast<VuMeter::Source>(static_cast<int>(std::clamp(value, 0.0f, 2.0f))));
    }
}

/** One oversampled step of every channel; returns the attenuator's gain. */
template <int factor>
double OstrelDsp::stepOversampled(int phase, const ControlValues& now)
{
    // Every pair must be summed before the gain cell steps, because its one gain depends on all
    // channels and is applied to each within the same step.
    Pair sidechainInput;
    for (auto& path : paths)
        sidechainInput += path.stepBeforeAttenuator<factor>(phase);

    const double attenuatorGain = gainCell.stepGainCell(sidechainInput.sum() * channelShare, now);

    for (auto& path : paths)
        path.stepAfterAttenuator(phase, attenuatorGain, now);
    return attenuatorGain;
}

// Left to itself, GCC keeps the convolutions out of line, which costs a third of the speed.
template <int factor, typename Sample>
[[gnu::flatten]] void OstrelDsp::levelAt(const Block<Sample>& block)
{
    for (int n = 0; n < block.numSamples; ++n)
    {
        // The controls advance once per base-rate sample and hold through its oversampled steps.
        const ControlValues& now = controls.process();
        double inputPeak = 0.0, minimumGain = 1.0, outputPeak = 0.0;

        for (int pair = 0; auto& path : paths)
        {
            const Pair input = limited(block.read(pair++, n));
            path.takeInput(input);
            inputPeak = std::max(inputPeak, input.peak());
        }

        for (int phase = 0; phase < factor; ++phase)
            minimumGain = std::min(minimumGain, stepOversampled<factor>(phase, now));

        for (int pair = 0; auto& path : paths)
        {
            const Pair wet = path.template giveOutput<factor>();
            const Pair dry = limited(path.delayDry(block.read(pair, n))); // a huge one would swamp the mix
            // The dry read above must come before this write, in case input and output share a
            // buffer. Power 1 gives wet and 0 gives dry; dry 0.2, wet 0.6 and power 0.25 give 0.3.
            block.write(pair++, n, dry + (wet - dry) * now.power);
            // Taken before the crossfade, so the meter follows the model's output whatever the
            // power control does to the mix.
            outputPeak = std::max(outputPeak, wet.peak());
        }

        meter.process(inputPeak, minimumGain, outputPeak);
    }
}

template <typename Sample>
void OstrelDsp::level(const Block<Sample>& block)
{
    if (!prepared)
    {
        meter.reset(GainCell::restGain); // the resting place depends on the source, which may have changed
        return bypass(block);
    }

    const ScopedFloatMode floatMode;
    // The factor becomes a template argument, which fixes the resamplers' loop lengths at compile
    // time.
    if (oversampling == 4)
        levelAt<4>(block);
    else if (oversampling == 2)
        levelAt<2>(block);
    else
        levelAt<1>(block);
}

template <typename Sample>
void OstrelDsp::bypass(const Block<Sample>& block)
{
    // Only the dry delay advances here. The paths are touched only when prepared, since after a
    // failed prepare() their number may not fit the new channel count.
    block.transform([this](int pair, Pair x) { return prepared ? paths[pair].delayDry(x) : x; });
}

void OstrelDsp::process(int numSamples, float** inputs, float** outputs)
{
    level(Block<float>{numSamples, activeChannels(), inputs, outputs});
}

void OstrelDsp::process(int numSamples, double** inputs, double** outputs)
{
    level(Block<double>{numSamples, activeChannels(), inputs, outputs});
}

void OstrelDsp::processBypassed(int numSamples, float** inputs, float** outputs)
{
    bypass(Block<float>{numSamples, activeChannels(), inputs, outputs});
}

void OstrelDsp::processBypassed(int numSamples, double** inputs, double** outputs)
{
    bypass(Block<double>{numSamples, activeChannels(), inputs, outputs});
}

double OstrelDsp::getMeterValue(int meterIndex)
{
    if (meterIndex != vuMeterIndex || !powerOn.load(std::memory_order_relaxed))
        return 0.0;
    return static_cast<float>(meter.getPosition());
}

double OstrelDsp::getOutputValue(int outputIndex)
{
    if (outputIndex != gainReductionOutputIndex || !powerOn.load(std::memory_order_relaxed))
        return 0.0;
    // 0 at rest and rising as the attenuator closes: half of restGain gives 0.5.
    return 1.0f - static_cast<float>(gainCell.getAttenuatorGain() / GainCell::restGain);
}
} // namespace QMA
