/*
 * Makes test signals, measures them and feeds them through a processing callback. Signals are
 * doubles held channel by channel, and inBlocks() converts them to the callback's sample type and
 * back, so that the measurements work on doubles whatever the precision under test.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace QMA::Test
{
using Signal = std::vector<double>;
using Audio = std::vector<Signal>; // by channel

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

// A gain of 0.5 gives about -6.02, and a gain of 0 gives minus infinity.
inline double decibels(double gain)
{
    return 20.0 * std::log10(gain);
}

inline Signal sine(double hertz, double levelDb, double sampleRate, double seconds)
{
    // A fraction of a sample is cut off: half a second at 11025 Hz makes 5512 samples.
    Signal signal(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t n = 0; n < signal.size(); ++n)
        signal[n] = std::pow(10.0, levelDb / 20.0) * std::sin(2.0 * std::numbers::pi * hertz * n / sampleRate);
    return signal;
}

/** Stands in for music: swelling tones and noise, different in every channel, the same on every run and target. */
inline Audio programme(int numChannels, double sampleRate, double seconds)
{
    // The standard fixes this engine's numbers for a given seed but not those of its
    // distributions, so the noise below is scaled by hand, to between -0.05 and 0.05. The channels
    // draw from the one engine in turn and so get different noise.
    std::mt19937 random(1);
    const auto swell = sine(3.0, -8.0, sampleRate, seconds), lead = sine(880.0, -16.0, sampleRate, seconds);

    Audio audio;
    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto& signal = audio.emplace_back(sine(110.0 + 33.0 * channel, -10.0, sampleRate, seconds));
        for (std::size_t n = 0; n < signal.size(); ++n)
        {
            const double noise = 0.1 * (random() / static_cast<double>(random.max()) - 0.5);
            // The swell's amplitude is about 0.4, so the factor stays between about 0.2 and 1. The
            // tones and the noise add up to at most 0.53 or so, which leaves the result below full
            // scale.
            signal[n] = static_cast<float>((signal[n] + lead[n] + noise) * (0.6 + swell[n])); // exact as a float
        }
    }
    return audio;
}

inline Audio delayed(Audio audio, std::size_t samples)
{
    for (auto& signal : audio)
    {
        // Inserting before cutting keeps the length and lets the delay exceed it: a, b, c delayed
        // by 1 becomes 0, a, b, and delayed by 5 becomes three zeros.
        signal.insert(signal.begin(), samples, 0.0);
        signal.resize(signal.size() - samples);
    }
    return audio;
}

/** The amplitude of the component that makes `cycles` whole cycles in the signal. */
inline double amplitudeAt(std::span<const double> signal, double cycles)
{
    std::complex<double> sum;
    for (std::size_t n = 0; n < signal.size(); ++n)
        sum += signal[n] * std::polar(1.0, -2.0 * std::numbers::pi * cycles * n / signal.size());
    // A sine of amplitude A over N samples sums to a magnitude of A * N / 2, since the other half
    // sits at the negative frequency; hence the factor 2.
    return 2.0 * std::abs(sum) / signal.size();
}

inline double secondHarmonicDb(std::span<const double> signal, double cycles)
{
    return decibels(amplitudeAt(signal, 2.0 * cycles) / amplitudeAt(signal, cycles));
}

/** Infinite if any sample is not finite. */
inline double peak(const Audio& audio)
{
    // NaN needs its own test in the loop, because std::max(largest, NaN) returns largest and would
    // hide it. Once infinite, the result stays so.
    double largest = 0.0;
    for (const auto& signal : audio)
        for (const double x : signal)
            largest = std::isnan(x) ? infinity : std::max(largest, std::abs(x));
    return largest;
}

inline double largestDifference(Audio a, const Audio& b)
{
    // The loops follow the first signal's size, and at() throws if the second is shorter. Equal
    // infinities subtract to NaN, which peak() reports as infinite.
    for (std::size_t channel = 0; channel < a.size(); ++channel)
        for (std::size_t n = 0; n < a[channel].size(); ++n)
            a[channel][n] -= b.at(channel).at(n);
    return peak(a);
}

/** Calls process(numSamples, channels) on the audio block by block, in place, and returns the result. */
template <typename Sample, typename Process>
Audio inBlocks(const Audio& input, int blockSize, Process process)
{
    std::vector<std::vector<Sample>> buffers;
    for (const auto& signal : input)
        buffers.emplace_back(signal.begin(), signal.end());

    // The first channel's length stands for all, so there must be at least one channel and all
    // must be equally long.
    const int length = static_cast<int>(input.front().size());
    std::vector<Sample*> channels(buffers.size());
    for (int start = 0; start < length; start += blockSize)
    {
        for (std::size_t channel = 0; channel < buffers.size(); ++channel)
            channels[channel] = buffers[channel].data() + start;
        // The last block may be shorter: 1000 samples in blocks of 512 are passed as 512 and 488.
        process(std::min(blockSize, length - start), channels.data());
    }

    Audio output;
    for (const auto& buffer : buffers)
        output.emplace_back(buffer.begin(), buffer.end());
    return output;
}
} // namespace QMA::Test
