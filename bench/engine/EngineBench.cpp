/*
 * Compares the speed of OstrelDsp with that of PlainDsp. A Contender wraps either engine, plays
 * clips through it in blocks and sums the time spent in process(). The music benchmark runs both
 * engines over the same clip at several rates, channel counts and block sizes. The longSilence
 * benchmark sets one engine that has long been fed silence against another of the same type that
 * keeps playing music.
 */
#include "engine/OstrelDsp.h"
#include "engine/OstrelParameters.h"
#include "tests/support/PlainDsp.h"
#include "tests/support/Signals.h"

#include <benchmark/benchmark.h>

#include <chrono>

// Every benchmark times its two contenders in turn within each iteration, so that their ratio holds on a busy machine.
namespace QMA::Test
{
namespace
{
constexpr double clipSeconds = 0.25;

/** An engine with the cell at work, and the time it has spent. */
template <typename Dsp>
struct Contender
{
    Contender(double sampleRate, int numChannels, int samplesPerBlock) : blockSize(samplesPerBlock)
    {
        dsp.prepare(sampleRate, blockSize, numChannels, numChannels);
        dsp.setParameter(ParameterIndex::gain, 0.507f);
        dsp.setParameter(ParameterIndex::peakReduction, 0.602f);
    }

    // Processes a copy of the clip in place, since input and output are the same channels. The
    // copy is made before the clock starts, so only the engine's work is timed. The clip must have
    // one or two channels, all as long as the first, which alone gives the length.
    void play(const Audio& clip)
    {
        Audio work = clip;
        double* channels[2]{};
        const int length = static_cast<int>(work[0].size());

        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < length; n += blockSize)
        {
            for (std::size_t channel = 0; channel < work.size(); ++channel)
                channels[channel] = work[channel].data() + n;
            // The last block is cut to what remains: 12000 frames in blocks of 2048 make five full
            // blocks and one of 1760.
            dsp.process(std::min(blockSize, length - n), channels, channels);
        }
        elapsed += std::chrono::steady_clock::now() - start;
        frames += length;
    }

    // A frame is one sample of every channel, so stereo isn't halved. Needs at least one play()
    // since the counts were last zeroed.
    double nanosecondsPerFrame() const { return elapsed.count() / frames; }

    Dsp dsp;
    int blockSize;
    std::chrono::duration<double, std::nano> elapsed{};
    double frames = 0;
};

void music(benchmark::State& state)
{
    const auto rate = static_cast<double>(state.range(0));
    const auto numChannels = static_cast<int>(state.range(1)), blockSize = static_cast<int>(state.range(2));
    const auto clip = programme(numChannels, rate, clipSeconds);

    Contender<OstrelDsp> fast(rate, numChannels, blockSize);
    Contender<PlainDsp> plain(rate, numChannels, blockSize);
    for (auto _ : state)
    {
        fast.play(clip);
        plain.play(clip);
    }

    state.counters["ns/frame"] = fast.nanosecondsPerFrame();
    // Seconds of audio per second of work: 100 ns per frame at 48000 Hz uses 4.8 ms of each
    // second, which is about 208 times real time.
    state.counters["x real time"] = 1e9 / (fast.nanosecondsPerFrame() * rate);
    // Above 1 when the fast engine wins: 400 ns for the plain one against 100 ns gives 4.
    state.counters["x plain"] = plain.nanosecondsPerFrame() / fast.nanosecondsPerFrame();
}

/** The cost of silence five minutes after loud music, by when unflushed states would be subnormal. */
template <typename Dsp>
void longSilence(benchmark::State& state)
{
    constexpr double rate = 48000, silentSeconds = 300;
    const auto clip = programme(2, rate, clipSeconds);
    const Audio silence(2, Signal(clip[0].size()));

    Contender<Dsp> playing(rate, 2, 512), silent(rate, 2, 512);
    silent.play(clip);
    // Set only after the clip, so that the engine's states are loud when the power changes. The
    // playing engine keeps the power it was prepared with.
    silent.dsp.setParameter(ParameterIndex::power, static_cast<float>(state.range(0)));
    // 300 s in clips of 0.25 s makes 1200 rounds.
    for (int i = 0; i < silentSeconds / clipSeconds; ++i)
        silent.play(silence);
    // Forgets the time of the music and the five minutes but keeps the engine's state, so the
    // counters cover only the rounds timed below.
    silent.elapsed = {};
    silent.frames = 0;

    for (auto _ : state)
    {
        playing.play(clip);
        silent.play(silence);
    }

    state.counters["ns/frame"] = silent.nanosecondsPerFrame();
    state.counters["x real time"] = 1e9 / (silent.nanosecondsPerFrame() * rate);
    state.counters["cost / music"] = silent.nanosecondsPerFrame() / playing.nanosecondsPerFrame();
}

void powerOnAndOff(benchmark::internal::Benchmark* benchmark)
{
    // A fixed count, because the library otherwise calls the whole function again and again to
    // find one, and each call repeats the five minutes of silence.
    benchmark->ArgName("power")->Arg(1)->Arg(0)->Iterations(40);
}

BENCHMARK(music)
    ->ArgNames({"rate", "channels", "block"})
    ->ArgsProduct({{44100, 48000, 96000, 192000}, {1, 2}, {16, 2048}});
BENCHMARK(longSilence<OstrelDsp>)->Apply(powerOnAndOff);
BENCHMARK(longSilence<PlainDsp>)->Apply(powerOnAndOff);
} // namespace
} // namespace QMA::Test
