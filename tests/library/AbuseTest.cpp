/*
 * Loads the built plug-in as a host would and treats it as no careful host does: odd rates and
 * block sizes, layouts changed in mid-flight, damaged saved states, and calls from several threads
 * at once. The single-threaded tests draw their automation from a seeded generator or work through
 * a fixed list. Output is held below sanePeak or compared exactly with an undisturbed run. In the
 * threaded tests the main thread keeps the editors and their messages, while other threads play
 * audio and, in one test, change parameters and state.
 */
#include "tests/library/LoadedLibrary.h"
#include "tests/support/Chunks.h"
#include "tests/support/Mutations.h"

#include <atomic>
#include <list>
#include <thread>

namespace QMA::Test
{
namespace
{
using namespace std::chrono_literals;
using Abuse = LoadedLibrary;
using Threads = LoadedLibrary;

/** No setting takes the programme anywhere near this; a model that has blown up goes far beyond. */
constexpr double sanePeak = 100.0;

// About one value in ten is out of range or not a number; the others are steps of 0.001 from 0 to
// 1.
float randomValue(std::mt19937& random)
{
    constexpr float outOfRange[]{-1.0f, 2.0f, static_cast<float>(infinity), static_cast<float>(notANumber)};
    return random() % 10 == 0 ? outOfRange[random() % 4] : random() % 1001 / 1000.0f;
}

// One call in eight picks a program from -1 to 10, the others a parameter from -1 to 6, so
// negative numbers turn up in both.
void automate(Host::Effect& effect, std::mt19937& random)
{
    if (random() % 8 == 0)
        effect.setProgram(static_cast<int>(random() % 12) - 1);
    else
        effect.setParameter(static_cast<int>(random() % 8) - 1, randomValue(random));
}

TEST_F(Abuse, AnyRateBlockSizeAndLayout)
{
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const double rate : {8000.0, 11025.5, 44100.0, 49999.9, 50000.0, 88200.25, 100000.0, 192000.0, 768000.0})
        for (const int numChannels : {2, 1})
        {
            const bool doublePrecision = random() % 2 == 0;
            for (int resumes = 0; resumes < 3; ++resumes)
                effect.resume({rate, 64 << random() % 9, numChannels, doublePrecision});

            // Includes empty blocks, and sizes that can be larger than the one just announced.
            for (const int size : {1, 0, 7, 16384, 33, 0, 1023, 2})
            {
                automate(effect, random);
                effect.setBypass(random() % 4 == 0);

                // Hands over the real size, not the longer block of inBlocks, so that at least one
                // sample stays outside the call.
                const auto process = [&](int, auto** channels) { effect.process(size, channels); };
                const auto input = programme(numChannels, rate, (size + 1.5) / rate);
                const auto output = doublePrecision ? inBlocks<double>(input, size + 1, process)
                                                    : inBlocks<float>(input, size + 1, process);
                ASSERT_LT(peak(output), sanePeak) << rate << " Hz, " << size << " samples";
                // The last sample was not part of the block and must come back as it went in.
                ASSERT_EQ(output[0].back(), input[0].back()) << "wrote beyond the block";
            }
        }
}

TEST_F(Abuse, AChangeOfLayoutWhileResumed)
{
    const auto input = programme(1, 44100, 0.05);
    for (const bool doublePrecision : {false, true})
        for (const bool bypassed : {false, true})
        {
            // Picks the float or double version once, so that both runs below use the same path.
            const auto run = doublePrecision ? play<double> : play<float>;
            effect.setBypass(bypassed);
            effect.resume({.numChannels = 1, .doublePrecision = doublePrecision});
            const auto expected = run(effect, input, 512);

            effect.resume({.numChannels = 2, .doublePrecision = doublePrecision});
            // Going from stereo to mono without a new resume must sound exactly like having
            // resumed in mono.
            ASSERT_TRUE(effect.setChannels(1, 1));
            EXPECT_EQ(run(effect, input, 512), expected);
        }
}

TEST_F(Abuse, ABlockWhileSuspended)
{
    const auto input = programme(2, 44100, 0.05);
    effect.resume({});
    const auto expected = play(effect, input);

    // Zero switches the plug-in off without closing it. A block that comes anyway must be played
    // as if right after a resume, with nothing left of the first run.
    effect.dispatch(Vst2::effMainsChanged, 0, 0);
    EXPECT_EQ(play(effect, input), expected);
}

TEST_F(Abuse, DamagedChunks)
{
    const std::vector<std::string> fragments{"<",    ">",    "</",   "/>",   "\"",       "&",    "&#x",
                                             "&#1",  "&lt;", "<!--", "<?",   "nan",      "1e39", "-",
                                             "<OK>", "\xF0", "<a>",  "text", "<![CDATA["};
    effect.resume({});
    // About 22 samples: enough to notice a broken state, and short because it is played for each
    // of the many chunks.
    const auto input = programme(2, 44100, 0.0005);

    auto chunks = damagedVersionsOf(chunkOf(defaultStateXml), fragments);
    // Damage at two levels: above, the finished chunk itself is broken; here the chunk is intact
    // and the XML inside is broken, which gets the damage past the outer format to the parser.
    for (const auto& xml : damagedVersionsOf(defaultStateXml, fragments))
        chunks.push_back(chunkOf(xml));
    chunks.push_back(chunkOf("\xEF\xBB\xBF").substr(0, 11)); // ends right after a byte-order mark

    for (const auto& chunk : chunks)
    {
        effect.setChunk(chunk);
        for (int index = 0; index < numHostParameters; ++index)
            ASSERT_NEAR(effect.getParameter(index), 0.5f, 0.5f) << chunk;
        ASSERT_LT(peak(play(effect, input)), sanePeak) << chunk;

        // Whatever it took in, what it saves can be restored.
        const auto saved = effect.getChunk();
        const float savedGain = effect.getParameter(gain);
        // Moves the gain at least 0.5 away, for example from 0.3 to 1.0, so that a restore that
        // does nothing cannot pass.
        effect.setParameter(gain, savedGain < 0.5f ? 1.0f : 0.0f);
        effect.setChunk(saved);
        ASSERT_NEAR(effect.getParameter(gain), savedGain, 1e-6f) << chunk << " was saved as " << saved;
    }
}

TEST_F(Threads, AutomationStateAudioAndEditorAtOnce)
{
    effect.resume({.blockSize = 64});
    const auto input = programme(2, 44100, 0.01);

    std::atomic<int> audioRounds = 0;
    const auto keepDoing = [](auto action)
    {
        // A jthread asks its loop to stop and waits for it when it is destroyed, so leaving the
        // test ends the threads in order.
        return std::jthread(
            [action](std::stop_token stop)
            {
                // Each thread has a generator of its own, so none is shared. The pause sits in the
                // loop's step and follows each action.
                for (std::mt19937 random(2); !stop.stop_requested(); std::this_thread::sleep_for(200us))
                    action(random);
            });
    };

    // Declared after the input and the counter, which the threads use by reference, so the threads
    // are destroyed first.
    const std::jthread threads[]{keepDoing(
                                     [&](auto&)
                                     {
                                         EXPECT_LT(peak(play(effect, input, 64)), sanePeak);
                                         ++audioRounds;
                                     }),
                                 keepDoing([&](auto& random) { automate(effect, random); }),
                                 keepDoing([&](auto&) { effect.setChunk(effect.getChunk()); })};

    // Goes on until the editor was opened ten times and 100 rounds of audio were played, so a slow
    // machine cannot pass without real overlap.
    for (int openings = 0; openings < 10 || audioRounds < 100; ++openings)
    {
        effect.openEditor();
        effect.idle(100ms);
        effect.closeEditor();
        effect.idle(10ms);
    }
}

TEST_F(Threads, InstancesDoNotDisturbEachOther)
{
    constexpr int numInstances = 4;
    const auto input = programme(2, 44100, 0.5);
    const auto levelWith = [&](Host::Effect& target, int instance)
    {
        // Each instance gets its own reduction, from 0 to 0.75, and its own block size, from 100
        // to 103, so state shared by mistake would change the output.
        target.setParameter(peakReduction, 0.25f * instance);
        target.resume({.blockSize = 100 + instance});
        return play(target, input);
    };

    // A list never moves its elements, so the references held by the threads stay good.
    std::list<Host::Effect> effects;
    std::vector<Audio> together(numInstances);
    for (int instance = 0; instance < numInstances; ++instance)
        effects.emplace_back(library).openEditor();
    {
        std::vector<std::jthread> threads;
        // The number is copied into the thread as the loop advances. Each thread writes one
        // element of a vector that already has its full size, so no lock is needed.
        for (int instance = 0; auto& each : effects)
            threads.emplace_back([&, i = instance++] { together[i] = levelWith(each, i); });
        // The editors stay on this thread, which opened them, and run their messages while the
        // others play. The end of the block then waits for all results before they are read.
        for (auto& each : effects)
        {
            each.idle(50ms);
            each.closeEditor();
        }
    }

    for (int instance = 0; instance < numInstances; ++instance)
    {
        Host::Effect alone(library);
        // The reference is a new instance running alone, and the outputs must be equal to the last
        // bit.
        EXPECT_EQ(levelWith(alone, instance), together[instance]) << instance;
    }
}
} // namespace
} // namespace QMA::Test
