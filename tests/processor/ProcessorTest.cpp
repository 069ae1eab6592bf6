/*
 * Tests the processor without a host, in a fixture that is itself the processor and records each
 * value sent to the engine. The first tests pin down when values are sent, held back or sent
 * again, and that a block doesn't allocate. The rest restore state chunks, damaged, unusual or
 * very large, and judge the result by parameter values and by what is saved afterwards.
 */
#include "engine/OstrelParameters.h"
#include "processor/OstrelProcessor.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/Chunks.h"

#include <gtest/gtest.h>

namespace QMA::Test
{
namespace
{
using Sent = std::vector<std::pair<int, float>>;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct Processor : testing::Test, OstrelProcessor
{
    // The room is reserved in advance so that recording a block's values doesn't allocate, which
    // would spoil the allocation test. Clearing the vector keeps its capacity.
    Processor() { sent.reserve(16); }

    void onParameterSent(int parameterIndex, float value) override { sent.emplace_back(parameterIndex, value); }

    /** Returns what the block sent to the engine. */
    const Sent& block()
    {
        sent.clear();
        processBlock(buffer, midi);
        return sent;
    }

    void setGain(float value) { setParameterNotifyingHost(ParameterIndex::gain, value); }
    float valueOf(const char* id) { return *valueTreeState.getRawParameterValue(id); }
    void restore(const std::string& chunk) { setStateInformation(chunk.data(), static_cast<int>(chunk.size())); }

    std::string save()
    {
        juce::MemoryBlock chunk;
        getStateInformation(chunk);
        return {chunk.begin(), chunk.end()};
    }

    Sent sent;
    std::array<float, 64> left{}, right{};
    // The buffer copies the two channel pointers, so the temporary array may go. The samples stay
    // in left and right, which are declared first and thus outlive it.
    juce::AudioBuffer<float> buffer{std::array{left.data(), right.data()}.data(), 2, 64};
    juce::MidiBuffer midi;
};

TEST_F(Processor, SendsOnlyValuesThatHaveMoved)
{
    prepareToPlay(44100, 512);
    EXPECT_EQ(block(), Sent{});

    // A move of 0.00005 is too small to be sent, while 0.0002 below is enough.
    setGain(0.25005f);
    EXPECT_EQ(block(), Sent{});

    setGain(0.2502f);
    setParameterNotifyingHost(ParameterIndex::vuLevel, 1.0f);
    // The meter source goes out as a choice from 0 to 2, so the host's 1.0 becomes 2.0.
    EXPECT_EQ(block(), (Sent{{1, 0.2502f}, {4, 2.0f}}));

    // Preparing again with the same rate and size keeps the engine's values, so nothing is resent.
    prepareToPlay(44100, 512);
    EXPECT_EQ(block(), Sent{});
}

TEST_F(Processor, ResendsEverythingWheneverTheEngineForgets)
{
    const auto expectResendAfter = [this](double sampleRate, int blockSize)
    {
        prepareToPlay(sampleRate, blockSize);
        // The indices are the engine's, where gain is 1, not the host's, where it is 2. The second
        // block must be empty, as one resend is enough.
        EXPECT_EQ(block(), (Sent{{0, 1.0f}, {1, 0.5f}, {2, 0.0f}, {3, 0.0f}, {4, 1.0f}})) << sampleRate;
        EXPECT_EQ(block(), Sent{});
    };

    setGain(0.5f);
    prepareToPlay(0, 512); // a rate of 0 makes the next preparation look like the first
    block();
    expectResendAfter(44100, 512);
    // The next double above 44100: even the smallest change of rate counts as a new one.
    expectResendAfter(std::nextafter(44100.0, 48000.0), 512);
    expectResendAfter(48000, 512);
    expectResendAfter(48000, 256);

    ASSERT_TRUE(setBusesLayout({{juce::AudioChannelSet::mono()}, {juce::AudioChannelSet::mono()}}));
    expectResendAfter(48000, 256);

    {
        // A preparation whose first allocation fails must not pass for done. The same rate and
        // size afterwards still have to bring a full resend.
        const AllocationWatch failTheFirst(1);
        prepareToPlay(96000, 256);
    }
    block();
    expectResendAfter(96000, 256);
}

TEST_F(Processor, NeverSendsNaN)
{
    prepareToPlay(44100, 512);
    setGain(0.5f);
    block();

    setGain(nan);
    EXPECT_EQ(block(), Sent{});
    // The new rate forces a resend while the parameter is still NaN, and gain goes out with its
    // last good value.
    prepareToPlay(48000, 512);
    EXPECT_EQ(block().at(1), std::pair(1, 0.5f));

    setGain(0.75f);
    EXPECT_EQ(block(), (Sent{{1, 0.75f}}));
}

TEST_F(Processor, ProcessBlockAllocatesNothing)
{
    prepareToPlay(44100, 512);
    // The change of rate leaves everything to be resent, so the watched block covers sending too.
    prepareToPlay(48000, 512);

    const AllocationWatch watch;
    block();
    processBlockBypassed(buffer, midi);
    EXPECT_EQ(watch.count, 0);

    // JUCE takes this block from malloc, not operator new, so it shows that the watch sees both
    // ways.
    const juce::MemoryBlock fromTheCHeap(100);
    EXPECT_EQ(watch.count, 1) << "the watch is blind";
}

TEST_F(Processor, ClampsProgramNumbers)
{
    // Audio has to run first, or the program change would be ignored.
    block();
    setCurrentProgram(99);
    EXPECT_EQ(getCurrentProgram(), 9);
    EXPECT_EQ(getProgramName(-1), "Default");
}

TEST_F(Processor, IgnoresBadChunks)
{
    const std::string gain = R"(<PARAM id="Gain" value="0.9"/>)", good = "<OK>" + gain + "</OK>";
    // The chunks fail by their framing, their syntax, their root or their content. Of the short
    // lengths, size - 8 cuts off `"/></OK>` and size - 1 just the last bracket. Each has gain at
    // 0.9 somewhere, except those with too little left, so even a partly restored chunk would show
    // in what is saved.
    const std::string bad[]{
        "",
        chunkOf(good).substr(0, 8),
        "VC2?" + chunkOf(good).substr(4),
        chunkOf(good, 0),
        chunkOf(good, 0x80000000 + good.size()),
        chunkOf(good, good.size() - 8),
        chunkOf(good, good.size() - 1),
        chunkOf("<OK a='b'"),
        chunkOf("<OK><PARAM id='Mode' value='1'/><PARAM id='Gain' value=0.9/></OK>"),
        chunkOf("<OK>" + gain + "&#x"),
        chunkOf("<OK>" + gain + "&<a b='&#x;</OK>"),     // the entity's name is read as markup
        chunkOf("<OK a='&#x400000;'>" + gain + "</OK>"), // no character, and encoded it decodes to a terminator
        chunkOf("<OK a='\xE1\x9B\xC0'>" + gain + "</OK>"),
        chunkOf("not XML"),
        chunkOf("<Other>" + gain + "</Other>"),
        chunkOf("<OK>" + gain + repeated("<a>", 50000) + repeated("</a>", 50000) + "</OK>"),
        chunkOf("<OK>" + gain + repeated(R"(<a b="/></a>">)", 4000)),
        chunkOf("<OK>" + gain + repeated("<a>", 5000) + repeated("</a>", 5000) + "</OK>"),
        chunkOf("<OK>" + gain + repeated("<a\xE0\xBE ", 10000) + "</OK>"), // decodes to <a>
        chunkOf("<OK>" + gain + repeated("<a/>", 20000) + "</OK>"),
        chunkOf("<OK a='base&#54;4:'>" + gain + "</OK>"),
        chunkOf("<!DOCTYPE OK [<!ENTITY % a \"%a;\"> %a; ]><OK>&a;" + gain + "</OK>"),
        chunkOf(R"(<OK base64:a="-1.a">)" + gain + "</OK>"),
    };

    for (const auto& chunk : bad)
    {
        restore(chunk);
        EXPECT_EQ(save(), chunkOf(defaultStateXml)) << chunk.substr(0, 80);
    }

    // At a chunk's size, searching anew for each semicolon would take seconds. At this size it would take hours.
    EXPECT_EQ(juce::parseXML("<OK>" + repeated("&", 8000000)), nullptr);

    // A stated length beyond the end of the data is accepted, unlike one with the top bit set.
    restore(chunkOf(good, 100000));
    EXPECT_EQ(valueOf("Gain"), 0.9f);
}

TEST_F(Processor, RestoresAnyWellFormedChunk)
{
    // The deep case nests 256 elements inside the root, which must still be accepted, while 5000
    // are refused above.
    const std::string flat = repeated("<X></X>", 300), deep = repeated("<a>", 255) + "<a/>" + repeated("</a>", 255);
    // The entries leave the root open, because the loop adds the gain parameter and the closing
    // tag. Comments, text and processing instructions are lost on saving.
    const std::pair<std::string, std::string> storedAndSaved[]{{"<OK><?a?>b", "<OK>"},
                                                               {"<OK> <!-- a --> <?b?> c<?d?><![CDATA[&<]]>", "<OK>"},
                                                               {"<OK n='Café 🎸'>", R"(<OK n="Caf&#233; &#127928;">)"},
                                                               {"<OK><Größe 音='1'/>", R"(<OK><Größe 音="1"/>)"},
                                                               {"<OK>" + flat, "<OK>" + repeated("<X/>", 300)},
                                                               {"<OK>" + deep, "<OK>" + deep}};

    const std::string gain = R"(<PARAM id="Gain" value="0.75"/>)";
    for (const auto& [stored, saved] : storedAndSaved)
    {
        SCOPED_TRACE(stored.substr(0, 80));
        // Moved away from 0.75, so that only the chunk can bring it there.
        setGain(0.25f);
        restore(chunkOf(stored + gain + "</OK>"));
        EXPECT_EQ(valueOf("Gain"), 0.75f);
        EXPECT_NE(save().find(saved + gain), std::string::npos);
    }
}

TEST_F(Processor, RestoresWhatItSavedOfAChunkNearTheSizeLimit)
{
    for (std::size_t size = 65000; size < 65500; size += 10)
    {
        setGain(0.25f);
        restore(chunkOf("<OK a='" + std::string(size, 'x') + "'><PARAM id='Gain' value='1'/></OK>"));
        EXPECT_TRUE(valueOf("Gain") == 1.0f || size > 65000) << "refused well within the limit";

        // Saved as 0.449999988079071, it makes the chunk longer than the one just restored. A
        // chunk accepted right at the limit must not lead to a saved one that is refused.
        setGain(0.45f); // takes more digits
        const auto saved = save();
        setGain(0.25f);
        restore(saved);
        ASSERT_EQ(valueOf("Gain"), 0.45f) << size;
    }
}

TEST_F(Processor, RestoresTheDefaultForAValueThatIsNoNumber)
{
    for (const std::string value : {"", R"(value="nan")", R"(value="-inf")", R"(value="1e999")", R"(value="abc")"})
    {
        setGain(0.9f);
        restore(chunkOf(R"(<OK><PARAM id="Gain" )" + value + "/></OK>"));
        // The default replaces the 0.9 set before, so a bad value isn't the same as a missing
        // parameter, which keeps its value.
        EXPECT_EQ(valueOf("Gain"), 0.25f) << value;
    }
}

TEST_F(Processor, KeepsWhatAChunkDoesNotNameAndWhatItDoesNotKnow)
{
    setGain(0.45f);
    const std::string children = R"(<PARAM id="Mode" value="1.0"/><PARAM id="Future" value="7"/>)";
    restore(chunkOf("<ok>" + children + R"(<Other id="Gain" value="0.9"/></ok>)"));

    EXPECT_EQ(valueOf("Mode"), 1.0f);
    EXPECT_EQ(valueOf("Gain"), 0.45f);
    // The unknown PARAM is saved again in its place, and gain, which the chunk lacked, is
    // appended. Its digits are those of the float nearest to 0.45.
    EXPECT_NE(save().find("<ok>" + children + R"(<PARAM id="Gain" value="0.449999988079071"/>)"), std::string::npos);
}
} // namespace
} // namespace QMA::Test
