/*
 * Exercises a built plug-in library from the host's side of the VST 2 interface, through opcodes,
 * texts and audio blocks. All tests but the last run on the LoadedLibrary fixture, which loads the
 * library and opens a new effect for each of them, so one test's changes don't reach the next. Two
 * of them open a second effect on the same library where they need an instance without history.
 * The last test does its own loading, since it must see the library leave the process.
 */
#include "tests/library/LoadedLibrary.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/Chunks.h"

#include <thread>

namespace QMA::Test
{
namespace
{
using namespace Vst2;
using HostInterface = LoadedLibrary;
using Texts = std::vector<std::string>;

// The count comes from the effect itself, so an added or lost parameter makes the lists compare
// unequal.
Texts parameterTexts(Host::Effect& effect, int opcode = effGetParamDisplay)
{
    Texts texts;
    for (int index = 0; index < effect.record().numParams; ++index)
        texts.push_back(effect.getText(opcode, index));
    return texts;
}

const Texts defaultTexts{"0.0000000", "On", "25.00", "0.00", "Compress", "GainRed"};

TEST_F(HostInterface, ReportsItsIdentity)
{
    const auto& record = effect.record();
    EXPECT_EQ(record.uniqueID, 0x4F737432); // "Ost2"
    EXPECT_EQ(record.version, 0x00030000);
    EXPECT_EQ(record.flags, 0x1231);
    EXPECT_EQ(std::tuple(record.numPrograms, record.numParams, record.numInputs, record.numOutputs),
              std::tuple(10, 6, 2, 2));

    // By number, so that a slip in our declarations can't agree with itself.
    for (const auto& [opcode, text] : {std::pair{45, "Ostrel"}, {48, "Ostrel"}, {47, "Quenmar Audio"}})
        EXPECT_EQ(effect.getText(opcode), text);
    for (const auto& [opcode, answer] :
         {std::pair{49, 0x00030000}, {58, 2400}, {35, 1}, {22, 0x4E764566}, {57, 1}, {52, 0}, {78, 0}, {79, 0}})
        EXPECT_EQ(effect.dispatch(opcode), answer) << opcode;

    // 1 means yes, -1 no and 0 don't know, which is also what an unheard-of question gets.
    // 0xBEEF0000 is too large for a 32-bit int, so the cast is needed to compare it with the
    // negative answer of the same bits.
    const std::pair<int, Texts> canDo[]{
        {1, {"receiveVstTimeInfo", "conformsToWindowRules", "supportsViewDpiScaling", "bypass"}},
        {-1, {"receiveVstEvents", "receiveVstMidiEvent", "sendVstEvents", "sendVstMidiEvent", "openCloseAnyThread"}},
        {0, {"MPE", "anything else"}},
        {static_cast<int>(0xBEEF0000), {"hasCockosExtensions"}}};
    for (const auto& [answer, questions] : canDo)
        for (const auto& question : questions)
            EXPECT_EQ(effect.sendText(effCanDo, 0, question), answer) << question;
}

TEST_F(HostInterface, MakesNoEffectForAHostOfVersionZero)
{
    // The callback answers 0 to every opcode, so the library is told version 0 when it asks for
    // the host's.
    EXPECT_EQ(
        Host::createEffect(library, [](AEffect*, VstInt32, VstInt32, VstIntPtr, void*, float) { return VstIntPtr{}; }),
        nullptr);
}

TEST_F(HostInterface, NamesShowsAndReadsItsParameters)
{
    EXPECT_EQ(parameterTexts(effect, effGetParamName),
              (Texts{"Gain Reduction", "Power", "Gain", "PeakRedc", "Mode", "VULevel"}));
    // Six empty strings, as no parameter has a unit label.
    EXPECT_EQ(parameterTexts(effect, effGetParamLabel), Texts(6));
    EXPECT_EQ(parameterTexts(effect), defaultTexts);

    for (int index = 0; index < numHostParameters; ++index)
    {
        EXPECT_EQ(effect.dispatch(effCanBeAutomated, index), index != gainReduction);
        // NaN must leave every parameter as it was, which the unchanged texts below show.
        effect.setParameter(index, static_cast<float>(notANumber));
    }
    EXPECT_EQ(parameterTexts(effect), defaultTexts);

    // "150" is held to the top of the range and shows as "100.0". Mode isn't typed into and keeps
    // its default.
    for (const auto& [index, typed] :
         {std::pair{power, "Off"}, {gain, "50"}, {peakReduction, "150"}, {vuLevel, "Output"}})
        effect.sendText(effString2Parameter, index, typed);
    EXPECT_EQ(parameterTexts(effect), (Texts{"0.0000000", "Off", "50.00", "100.0", "Compress", "Output"}));
}

TEST_F(HostInterface, OffersTenPrograms)
{
    const std::array<const char*, 4> programs[]{{"Default", "25.00", "0.00", "Compress"},
                                                {"BassDrum", "45.00", "55.70", "Compress"},
                                                {"SnareDrum", "50.60", "51.60", "Compress"},
                                                {"Toms", "60.00", "60.00", "Compress"},
                                                {"Voice", "50.70", "60.20", "Compress"},
                                                {"VoiceBackings", "60.50", "80.80", "Limit"},
                                                {"BassShaper", "40.40", "51.60", "Limit"},
                                                {"NoisySnare", "65.90", "75.70", "Compress"},
                                                {"SlightCompression", "41.20", "29.70", "Compress"},
                                                {"ToneStabilizer", "45.20", "50.60", "Limit"}};

    // Uses up the one change that a new effect ignores. Without it the loop's own setProgram(0)
    // would be dropped, and the texts would still read "Off" and "Output".
    effect.setProgram(0); // ignored
    for (int index = 0; const auto& [name, gainText, peakText, modeText] : programs)
    {
        // Both are moved off the values expected below, so the texts prove that a program sets
        // them again.
        effect.setParameter(power, 0.0f);
        effect.setParameter(vuLevel, 1.0f);
        effect.setProgram(index);
        // Renaming must have no effect: the name read back is still the built-in one.
        effect.sendText(effSetProgramName, 0, "Renamed");

        EXPECT_EQ(effect.dispatch(effGetProgram), index);
        EXPECT_EQ(effect.getText(effGetProgramNameIndexed, index++), name);
        EXPECT_EQ(parameterTexts(effect), (Texts{"0.0000000", "On", gainText, peakText, modeText, "GainRed"}));
    }
}

TEST_F(HostInterface, IgnoresTheFirstProgramChangeUnlessAudioHasRun)
{
    const auto programAfterSelecting = [](Host::Effect& target, int program)
    {
        target.setProgram(program);
        return target.dispatch(effGetProgram);
    };

    // Program 1 is dropped and program 2 taken. The first resume makes the effect ignore one more
    // change, so 3 leaves it at 2, but the resume at another rate doesn't, so 4 is taken.
    EXPECT_EQ(programAfterSelecting(effect, 1), 0);
    EXPECT_EQ(parameterTexts(effect), defaultTexts);
    EXPECT_EQ(programAfterSelecting(effect, 2), 2);
    effect.resume({});
    EXPECT_EQ(programAfterSelecting(effect, 3), 2);
    effect.resume({.sampleRate = 48000});
    EXPECT_EQ(programAfterSelecting(effect, 4), 4);

    Host::Effect playing(library);
    playing.resume({});
    // A single silent sample is enough to count as audio, and the very first change is then
    // obeyed.
    play(playing, Audio(2, Signal(1)));
    EXPECT_EQ(programAfterSelecting(playing, 5), 5);
}

TEST_F(HostInterface, SavesAChunkThatAFreshInstanceRestores)
{
    // A 4-byte mark, a 4-byte length, 247 bytes of XML and a closing zero make 256.
    EXPECT_EQ(effect.getChunk().size(), 256u);
    EXPECT_EQ(effect.getChunk(), chunkOf(defaultStateXml, 247));

    for (const auto& [index, value] : {std::pair{power, 0.0f}, {gain, 0.45f}, {peakReduction, 0.557f}, {vuLevel, 0.0f}})
        effect.setParameter(index, value);

    Host::Effect fresh(library);
    std::vector<int> announced;
    // Must be set before the chunk is, since the edits are announced while it is restored.
    fresh.onEdit = [&](std::string_view, int index, float) { announced.push_back(index); };
    fresh.setChunk(effect.getChunk());

    EXPECT_EQ(parameterTexts(fresh), (Texts{"0.0000000", "Off", "45.00", "55.70", "Compress", "Input"}));
    // The order is that of the ids in the saved XML, not of the indices. Mode already has the
    // restored value, so it isn't announced.
    EXPECT_EQ(announced, (std::vector<int>{gain, peakReduction, power, vuLevel}));
    EXPECT_EQ(fresh.getChunk(), effect.getChunk());
}

TEST_F(HostInterface, TakesMonoOrStereoOnly)
{
    for (int inputs = 0; inputs <= 3; ++inputs)
        for (int outputs = 0; outputs <= 3; ++outputs)
            EXPECT_EQ(effect.setChannels(inputs, outputs), inputs == outputs && (inputs == 1 || inputs == 2));
}

TEST_F(HostInterface, LevelsAndBypassesInEveryFormat)
{
    // The delay is reported only once the effect has been resumed, when it becomes 32 samples.
    EXPECT_EQ(effect.record().initialDelay, 0);
    effect.setParameter(gain, 0.507f);
    effect.setParameter(peakReduction, 0.602f);

    for (const auto& [numChannels, doublePrecision] : {std::pair{2, false}, {1, false}, {2, true}, {1, true}})
    {
        SCOPED_TRACE(testing::Message() << numChannels << " channels, double " << doublePrecision);
        // Both instantiations have the same signature, so one pointer can hold either. A pointer
        // carries no default arguments, which is why the block size is passed below.
        const auto run = doublePrecision ? play<double> : play<float>;
        effect.resume({.numChannels = numChannels, .doublePrecision = doublePrecision});
        EXPECT_EQ(effect.record().initialDelay, 32);

        effect.setBypass(true);
        const auto input = programme(numChannels, 44100, 0.05);
        // Bypassed audio must come back exactly, without tolerance, and as late as processed
        // audio.
        EXPECT_EQ(run(effect, input, 512), delayed(input, 32));

        effect.setBypass(false);
        const auto output = run(effect, Audio(numChannels, sine(1000, -6, 44100, 3)), 512);
        // Only the last 44100 samples are measured, by which time the gain has settled.
        EXPECT_NEAR(decibels(amplitudeAt(std::span(output.back()).last(44100), 1000)), -1.19, 0.1);
        // The parameter holds the share of gain that is lost, so 1 minus it is what remains:
        // -10.65 dB is a gain of about 0.293, a parameter value of about 0.707.
        EXPECT_NEAR(decibels(1.0 - effect.getParameter(gainReduction)), -10.65, 0.1);
    }
}

TEST_F(HostInterface, SetsTheMeterInAGestureInEveryBlockUnlessBypassed)
{
    effect.resume({});
    std::string calls;
    effect.onEdit = [&](std::string_view event, int index, float)
    { calls += std::string(event) + std::to_string(index) + " "; };

    // 1024 samples at play's default block size of 512 make two blocks, hence two gestures. The
    // bypassed run adds none.
    const Audio twoBlocks(2, Signal(1024));
    play(effect, twoBlocks);
    effect.setBypass(true);
    play(effect, twoBlocks);
    EXPECT_EQ(calls, "begin0 set0 end0 begin0 set0 end0 ");
}

#ifdef __linux__ // only here does the library share the test's operator new
TEST_F(HostInterface, AllocatesNothingEvenInAThreadsFirstBlock)
{
    {
        // Resuming has to allocate. If the watch saw nothing here, the zeros below would prove
        // nothing.
        const AllocationWatch watch;
        effect.resume({});
        ASSERT_GT(watch.count, 0) << "the watch is blind";
    }
    effect.setParameter(gain, 0.5f);

    const auto process = [&](int n, float** channels)
    {
        // A watch follows the thread that creates it, so it is made inside the callback, on the
        // new thread. That also leaves the allocations of the test's own signals uncounted.
        const AllocationWatch watch;
        effect.process(n, channels);
        EXPECT_EQ(watch.count, 0);
    };
    // A new thread brings to light anything that is allocated on a thread's first use.
    std::thread([&] { inBlocks<float>(programme(2, 44100, 0.05), 512, process); }).join();
}
#endif

TEST(Library, UnloadsAndLoadsAgain)
{
    for (int i = 0; i < 3; ++i)
    {
        {
            // Declared before the effect and so destroyed after it: the effect's code must stay
            // loaded until the effect is closed.
            const Host::Library library(libraryPath);
            Host::Effect effect(library);
            effect.resume({});
            LoadedLibrary::play(effect, programme(2, 44100, 0.01));
            effect.openEditor();
            effect.idle(std::chrono::milliseconds(100));
            if (i > 0) // otherwise the host closes the effect with the editor still open
                effect.closeEditor();
            EXPECT_TRUE(Host::Library::isLoaded(libraryPath));
        }
        // Messages still queued are handled before the library is expected to be gone.
        Host::dispatchMessages();
        EXPECT_FALSE(Host::Library::isLoaded(libraryPath));
    }
}
} // namespace
} // namespace QMA::Test
