/*
 * Measures how long the plug-in's editor takes to open and how much heap it holds. An Opening
 * creates an editor from a processor and paints it once into an image. openEditor opens the first
 * one of the process, then another on a second processor while the first is still open. After both
 * have closed, it reopens the editor many times on the first processor.
 */
#include "editor/OstrelEditor.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <malloc.h>

namespace QMA
{
namespace
{
// glibc counts allocations that have a mapping of their own apart from those in its arenas, so
// large blocks such as pictures may show only in hblkhd. The unit is a million bytes.
double heapMegabytes()
{
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1e6;
}

/** An editor that has been built and has painted once, and what that took. */
struct Opening
{
    explicit Opening(OstrelProcessor& processor)
    {
        const double heapBefore = heapMegabytes();
        const auto start = std::chrono::steady_clock::now();
        editor.reset(processor.createEditor());
        // The snapshot forces a full paint without a window. Its image is freed within this
        // statement, so it costs time but isn't counted in the editor's megabytes.
        editor->createComponentSnapshot(editor->getLocalBounds());
        milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        megabytes = heapMegabytes() - heapBefore;
    }

    std::unique_ptr<juce::Component> editor;
    double milliseconds, megabytes;
};

void openEditor(benchmark::State& state)
{
    constexpr int numReopenings = 100;
    // Declared first so as to be destroyed last: the processors and their editors need JUCE
    // running for their whole lives.
    const juce::ScopedJuceInitialiser_GUI thisIsTheMessageThread;
    OstrelProcessor processor, otherProcessor;

    for (auto _ : state)
    {
        double firstMilliseconds = 0.0;
        {
            // Built in this order, so the second's starting heap already includes the first, and
            // its megabytes are only what one more editor adds. Both close at the brace, before
            // the next heap reading.
            const Opening first(processor), second(otherProcessor);
            state.counters["first, ms"] = firstMilliseconds = first.milliseconds;
            state.counters["first, MB"] = first.megabytes;
            state.counters["second beside it, MB"] = second.megabytes;
        }

        const double heapBefore = heapMegabytes();
        double againMilliseconds = 0.0;
        // Each opening is a temporary, closed before the next begins. The sum is already the mean:
        // 100 openings of 5 ms add 0.05 each and give 5.
        for (int i = 0; i < numReopenings; ++i)
            againMilliseconds += Opening(processor).milliseconds / numReopenings;

        state.counters["again, ms"] = againMilliseconds;
        state.counters["first / again"] = firstMilliseconds / againMilliseconds;
        state.counters["growth over 100, MB"] = heapMegabytes() - heapBefore;
    }
}

// Once only: there is no second first opening.
BENCHMARK(openEditor)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace QMA
