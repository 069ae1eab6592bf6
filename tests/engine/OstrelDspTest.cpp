/*
 * Runs the whole engine on test signals and compares it with measured levels, with the plain
 * implementation in PlainDsp, or with itself under other conditions. Most tests get an engine from
 * settled, feed it through run or runBypassed and compare the output sample by sample, often for
 * exact equality. An engine carries its state from one run to the next, so comparisons start from
 * freshly settled engines unless the carried state is the point. The later tests cover bad
 * samples, bad parameters, failed preparation and the caller's floating-point mode.
 */
#include "engine/OstrelDsp.h"
#include "engine/OstrelParameters.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/PlainDsp.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace QMA::Test
{
namespace
{
using Settings = std::array<float, ParameterIndex::count>; // power, gain, peak reduction, mode, meter source
constexpr Settings voice{1, 0.507f, 0.602f, 0, 1}, backingVocals{1, 0.605f, 0.808f, 1, 1};

void set(BaseDsp& dsp, const Settings& settings)
{
    for (int index = 0; const float value : settings)
        dsp.setParameter(index++, value);
}

// Works in place, with the same channel pointers for input and output, so the engine must read a
// sample before it overwrites it.
template <typename Sample = double>
Audio run(BaseDsp& dsp, const Audio& input, int blockSize = 512)
{
    return inBlocks<Sample>(input, blockSize, [&](int n, Sample** channels) { dsp.process(n, channels, channels); });
}

// Blocks of 100 instead of 512, so bypass is also called with blocks shorter than the prepared
// size.
template <typename Sample = double>
Audio runBypassed(BaseDsp& dsp, const Audio& input)
{
    return inBlocks<Sample>(input, 100, [&](int n, Sample** channels) { dsp.processBypassed(n, channels, channels); });
}

/** A stereo engine whose controls have arrived at the settings. */
std::unique_ptr<OstrelDsp> settled(double sampleRate, const Settings& settings)
{
    auto dsp = std::make_unique<OstrelDsp>();
    // Has to come before the settings, because a prepare with new arguments drops them.
    dsp->prepare(sampleRate, 512, 2, 2);
    set(*dsp, settings);
    // Repeating the same arguments keeps the settings and puts the controls on them at once;
    // otherwise the output would begin with a glide.
    dsp->prepare(sampleRate, 512, 2, 2);
    return dsp;
}

TEST(OstrelDsp, LevelsAndColoursASineAsMeasuredElsewhere)
{
    const struct
    {
        Settings settings;
        double inputDb, outputDb, reductionDb, harmonicDb;
    } cases[]{{{1, 0.25f, 0, 0, 1}, -18, -17.92, 0, -51.9},
              {voice, -18, -6.04, 3.53, -40.1},
              {voice, -6, -1.19, 10.65, -35.0},
              {backingVocals, -6, -5.88, 21.24, -40.0}};

    for (const auto& expected : cases)
    {
        OstrelDsp dsp;
        dsp.prepare(44100, 512, 2, 2);
        set(dsp, expected.settings);
        const auto output = run(dsp, Audio(2, sine(1000, expected.inputDb, 44100, 3)));

        // The first two seconds let the levelling settle. One second at 1000 Hz holds whole
        // cycles, so the amplitude is not smeared by a cut-off period.
        const auto thirdSecond = std::span(output[1]).last(44100);
        EXPECT_NEAR(decibels(amplitudeAt(thirdSecond, 1000)), expected.outputDb, 0.1);
        // The read-out is one minus the gain: 3.53 dB of reduction is a gain of about 0.666 and a
        // read-out of about 0.334.
        EXPECT_NEAR(-decibels(1.0 - dsp.getOutputValue(0)), expected.reductionDb, 0.1);
        EXPECT_NEAR(secondHarmonicDb(thirdSecond, 1000), expected.harmonicDb, 1.0);
    }
}

TEST(OstrelDsp, AgreesWithThePlainForm)
{
    // The engines are not prepared again between these, so both must follow the same glides,
    // through switching off and on and through a meter source between two whole numbers.
    const Settings moves[]{voice, {1, 1, 1, 1, 0}, {0, 0, 0.7f, 0, 2}, {1, 0.4f, 0, 1, 2.7f}};

    for (const auto& [rate, numChannels] :
         {std::pair{48000.0, 2}, {44100.0, 1}, {96000.0, 2}, {192000.0, 2}, {8000.0, 5}})
    {
        SCOPED_TRACE(rate);
        OstrelDsp fast;
        PlainDsp plain;
        fast.prepare(rate, 512, numChannels, numChannels);
        plain.prepare(rate, 512, numChannels, numChannels);

        auto input = programme(numChannels, rate, 0.3);
        input[0] = sine(15, 9, rate, 0.3); // saturates the input transformer
        for (const auto& settings : moves)
        {
            set(fast, settings);
            set(plain, settings);
            EXPECT_LT(largestDifference(run(fast, input), run(plain, input)), 1e-9);
            EXPECT_NEAR(fast.getMeterValue(0), plain.getMeterValue(0), 1e-6);
            EXPECT_NEAR(fast.getOutputValue(0), plain.getOutputValue(0), 1e-6);
            // Bypass does no modelling that could round differently, so here the two must match
            // exactly.
            EXPECT_EQ(runBypassed(fast, input), runBypassed(plain, input));
            // From the second settings on, the first channel carries programme too, no longer the
            // saturating sine.
            input = programme(numChannels, rate, 0.3);
        }
    }
}

TEST(OstrelDsp, OutputDoesNotDependOnBlockSizeOrSampleType)
{
    const auto input = programme(2, 48000, 0.2);
    const auto expected = run(*settled(48000, voice), input);

    // A single sample, a size that does not divide the signal evenly, and one far above the 512
    // that were prepared.
    for (const int blockSize : {1, 31, 5000})
        EXPECT_EQ(run(*settled(48000, voice), input, blockSize), expected) << blockSize;
    // The empty callback changes nothing, so this merely rounds the expected output to float. The
    // float path must give exactly the rounded double result.
    EXPECT_EQ(run<float>(*settled(48000, voice), input), inBlocks<float>(expected, 512, [](int, float**) {}));
}

TEST(OstrelDsp, StartsAtRestAtEveryRate)
{
    for (const double rate : {8000, 22050, 32000, 44100, 48000, 88200, 96000, 192000, 384000})
    {
        SCOPED_TRACE(rate);
        const auto dsp = settled(rate, {1, 0.25f, 0, 0, 1});
        // Half a second of silence must stay silent: a start even slightly off the resting point
        // would show up as a decaying thump.
        EXPECT_LT(peak(run(*dsp, Audio(2, Signal(static_cast<std::size_t>(rate / 2))))), 1e-11);
        EXPECT_EQ(dsp->getOutputValue(0), 0.0);
        EXPECT_NEAR(dsp->getMeterValue(0), 0.7132459, 1e-6);
    }
}

TEST(OstrelDsp, WetDryAndBypassAllDelayBy32)
{
    for (const double rate : {44100, 96000, 192000})
    {
        Audio impulse(2, Signal(100));
        impulse[0][0] = 0.01;
        const auto wet = run(*settled(rate, voice), impulse)[0];
        // The largest sample marks the delay. It has to be 32 at each rate, although the amount of
        // oversampling differs.
        EXPECT_EQ(std::ranges::max_element(wet, {}, [](double x) { return std::abs(x); }) - wet.begin(), 32);

        // Switched off, the dry signal runs on without a gap in and out of bypass.
        const auto off = settled(rate, {0, 1, 1, 1, 1});
        const auto input = programme(2, rate, 0.01);
        bool bypassed = false;
        const auto alternate = [&](int n, double** channels)
        { (bypassed = !bypassed) ? off->processBypassed(n, channels, channels) : off->process(n, channels, channels); };
        EXPECT_EQ(inBlocks<double>(input, 50, alternate), delayed(input, 32));
        EXPECT_EQ(off->latencySamples, 32);
    }
}

TEST(OstrelDsp, PrepareKeepsTheSettingsOnlyIfNothingChanged)
{
    const auto input = programme(2, 48000, 0.1);
    const auto dsp = settled(48000, backingVocals);
    const auto first = run(*dsp, input);

    dsp->prepare(48000, 512, 2, 2);
    // The same arguments clear the signal state but keep the settings, so the run repeats the
    // first one exactly.
    EXPECT_EQ(run(*dsp, input), first);

    OstrelDsp fresh;
    fresh.prepare(48000, 256, 2, 2);
    // A different block size counts as a change: the engine goes back to its defaults and matches
    // one that never had the settings.
    dsp->prepare(48000, 256, 2, 2);
    EXPECT_EQ(run(*dsp, input), run(fresh, input));
}

TEST(OstrelDsp, ReadOutsFollowPowerAndServeOnlyTheirIndex)
{
    EXPECT_EQ(OstrelDsp().getMeterValue(0), 0.052f);

    const auto dsp = settled(44100, {1, 0.25f, 0, 1, 1});
    run(*dsp, Audio(2, Signal(1)));
    // With the mode at 1 there is a small reduction even without peak reduction: 0.0191 is about
    // 0.17 dB. With the mode at 0 the same read-out is exactly 0.
    EXPECT_EQ(dsp->getOutputValue(0), 0.01910501718521118); // the series resistor alone
    EXPECT_EQ(dsp->getOutputValue(1), 0.0);
    EXPECT_EQ(dsp->getMeterValue(1), 0.0);

    // Half way still counts as off, and the read-outs drop without another block being processed.
    dsp->setParameter(ParameterIndex::power, 0.5f);
    EXPECT_EQ(dsp->getOutputValue(0), 0.0);
    EXPECT_EQ(dsp->getMeterValue(0), 0.0);
}

TEST(OstrelDsp, GoesOnLevellingAfterABadSample)
{
    const Audio input(2, sine(1000, -12, 8000, 4));
    const auto levelAtTheEnd = [](const Audio& audio)
    { return decibels(amplitudeAt(std::span(audio[0]).last(800), 100)); };
    const double expectedDb = levelAtTheEnd(run(*settled(8000, voice), input));

    for (const double bad : {notANumber, infinity, -infinity, 1e308, 3e38})
    {
        SCOPED_TRACE(bad);
        auto spoilt = input, mended = input;
        spoilt[0][100] = bad;
        // Bypass replaces NaN and infinities by zero, but passes huge finite samples on unchanged.
        mended[0][100] = std::isfinite(bad) ? bad : 0.0;

        const auto output = run(*settled(8000, voice), spoilt);
        EXPECT_LT(peak(output), 10.0);
        // The bad sample comes after 12.5 ms, so the engine has almost four seconds to return to
        // its level; a NaN stuck in its state would never leave.
        EXPECT_NEAR(levelAtTheEnd(output), expectedDb, 0.5);
        EXPECT_EQ(runBypassed(*settled(8000, voice), spoilt), delayed(mended, 32));
    }
}

TEST(OstrelDsp, IgnoresParametersThatMakeNoSense)
{
    const auto dsp = settled(48000, backingVocals);
    for (const double bad : {notANumber, infinity, -infinity})
        for (int index = 0; index < ParameterIndex::count; ++index)
            dsp->setParameter(index, static_cast<float>(bad));
    dsp->setParameter(-1, 0.0f);
    dsp->setParameter(ParameterIndex::count, 0.0f);

    // An engine that was never given the bad values is the reference, so even a small lasting
    // effect of them would show.
    const auto untouched = settled(48000, backingVocals);
    const auto input = programme(2, 48000, 0.05);
    EXPECT_EQ(run(*dsp, input), run(*untouched, input));
    EXPECT_EQ(dsp->getMeterValue(0), untouched->getMeterValue(0));
}

TEST(OstrelDsp, PassesItsInputThroughUntilAGoodPrepare)
{
    const auto input = programme(2, 48000, 0.1);
    const auto levelled = run(*settled(48000, voice), input);
    // Takes an engine whose preparation is missing or has failed, checks that it passes sound
    // through, then prepares it properly and expects the normal output, with nothing left over
    // from the failure.
    const auto expectPassThroughThenRecovery = [&](OstrelDsp& dsp)
    {
        // Without any inputs the needle reads 0.052 instead, as the test of the read-outs shows,
        // so these checks wait until there are channels.
        if (dsp.numInputs > 0)
        {
            EXPECT_EQ(dsp.getOutputValue(0), 0.0);
            EXPECT_NEAR(dsp.getMeterValue(0), 0.7132459, 1e-6); // on the 0 mark

            // The outputs start at 1.0 so that a sample left unwritten is noticed. The NaN must
            // come out as 0.
            double in[2]{0.5, notANumber}, out[2]{1.0, 1.0};
            double *inputs[]{in, in + 1}, *outputs[]{out, out + 1};
            dsp.process(1, inputs, outputs);
            EXPECT_EQ(std::pair(out[0], out[1]), std::pair(0.5, 0.0));
        }
        // Equal to the input itself, not to a delayed copy: the 32 samples of latency do not apply
        // here.
        EXPECT_EQ(run(dsp, input), input);
        EXPECT_EQ(runBypassed(dsp, input), input);

        dsp.setParameter(ParameterIndex::vuLevel, 0.0f);
        run(dsp, input);
        EXPECT_EQ(dsp.getMeterValue(0), 0.052f) << "the needle ignores its selector";

        dsp.prepare(48000, 512, 2, 2);
        set(dsp, voice);
        dsp.prepare(48000, 512, 2, 2);
        EXPECT_EQ(run(dsp, input), levelled);
    };

    OstrelDsp dsp;
    expectPassThroughThenRecovery(dsp);

    for (const double rate : {0.0, -44100.0, notANumber, infinity})
    {
        dsp.prepare(rate, 512, 2, 2);
        expectPassThroughThenRecovery(dsp);
    }

    // Lets the first allocation fail, then the second, and so on, until prepare gets through
    // without reaching the failing one.
    for (int failAt = 1;; ++failAt)
    {
        dsp.prepare(192000, 512, 2, 2); // leaves rings too short for 48 kHz
        set(dsp, backingVocals);
        run(dsp, programme(2, 192000, 0.2));
        try
        {
            // Declared inside the try block so that it is gone before the handler runs, which
            // needs memory itself.
            const AllocationWatch watch(failAt);
            dsp.prepare(48000, 512, 2, 2);
        }
        catch (const std::bad_alloc&)
        {
            expectPassThroughThenRecovery(dsp);
            continue;
        }
        // Had prepare succeeded in the first round, no failure would have been tested at all.
        EXPECT_GT(failAt, 1);
        break;
    }
}

TEST(OstrelDsp, StaysFiniteAtAbsurdRates)
{
    // The input is made for 48 kHz whatever the engine is told: at the tested rates it would have
    // no samples or far too many.
    for (const double rate : {1e-300, 1.0, 100.0, 1e9, 1e300})
        EXPECT_LT(peak(run(*settled(rate, backingVocals), programme(2, 48000, 0.05))), infinity) << rate;
}

TEST(OstrelDsp, ProcessNeitherAllocatesNorMindsTheCallersFloatMode)
{
    const auto input = programme(2, 48000, 0.05);
    const auto dsp = settled(48000, voice);
    const auto process = [&](int n, double** channels)
    {
        // Rounding toward zero sets both rounding bits, so the OR gives that mode whatever was set
        // before.
        const unsigned usualMode = _mm_getcsr(), oddMode = usualMode | _MM_ROUND_TOWARD_ZERO;
        const AllocationWatch watch;
        _mm_setcsr(oddMode);
        dsp->process(n, channels, channels);
        const unsigned modeAfterwards = _mm_getcsr();
        // The usual mode returns before the checks, so that the test framework does not run in the
        // odd one.
        _mm_setcsr(usualMode);

        EXPECT_EQ(watch.count, 0);
        EXPECT_EQ(modeAfterwards, oddMode);
    };
    // Equality with a normal run shows that the caller's rounding has no influence on the sound.
    EXPECT_EQ(inBlocks<double>(input, 512, process), run(*settled(48000, voice), input));
}
} // namespace
} // namespace QMA::Test
