/*
 * Connects the host to an engine: it registers parameters, restores state, selects programs and
 * forwards audio. A derived constructor calls initialise() first, which takes the engine and
 * registers the parameters. User changes, presets and restored state alter the parameter values
 * only; the engine hears of them at the start of the next normal block, when process() compares
 * each value with the one last sent. prepareToPlay() asks for a full resend through an atomic
 * flag, which that comparison consumes.
 */
#include "processor/BaseProcessor.h"

#include "processor/ParameterText.h"
#include "processor/Product.h"
#include "processor/StateChunk.h"

namespace QMA
{
namespace
{
// The root type of saved state. initialise() gives it to the tree and setStateInformation()
// demands it, so after a change here, state saved earlier would be ignored.
constexpr char stateType[] = "OK";
constexpr int parameterVersionHint = 1;
// Measured against the last value sent, not the last one seen, so slow movement still arrives:
// with steps of 0.00004, the third brings the difference to 0.00012 and is sent.
constexpr float smallestChangeToSend = 0.0001f;
constexpr auto relaxed = std::memory_order_relaxed;

/** Always two, with a mono buffer's channel standing for both: a host may go from stereo to mono without suspending,
    and the engine then serves two channels until the next resume.
*/
template <typename Sample>
std::array<Sample*, 2> channelsOf(juce::AudioBuffer<Sample>& buffer)
{
    auto* const* const channels = buffer.getArrayOfWritePointers();
    // With one channel the last index is 0, so both pointers are the same.
    return {channels[0], channels[buffer.getNumChannels() - 1]};
}
} // namespace

BaseProcessor::BaseProcessor()
    : AudioProcessor(BusesProperties()
                         .withInput("Input", juce::AudioChannelSet::stereo())
                         .withOutput("Output", juce::AudioChannelSet::stereo()))
{
}

// Not callable from this class's own constructor, as createParameters() is pure virtual there. The
// tree must follow the parameters, because JUCE wants them all registered before it is given a
// state.
void BaseProcessor::initialise(std::unique_ptr<BaseDsp> engine)
{
    dsp = std::move(engine);
    createParameters();
    valueTreeState.replaceState(juce::ValueTree(stateType));
    createPresets();
}

const juce::String BaseProcessor::getName() const
{
    return Product::name;
}

bool BaseProcessor::isBusesLayoutSupported(const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    // Equality also rules out a disabled output, and lets process() work in place on the same
    // channels.
    return !input.isDisabled() && input.size() <= 2 && input == layout.getMainOutputChannelSet();
}

juce::AudioProcessorEditor* BaseProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor(*this);
}

// ---- Parameters

void BaseProcessor::createFloatParameter(int parameterIndex, const juce::String& name, float displayMinimum,
                                         float displayMaximum, float defaultValue, const juce::String& label)
{
    // The display range affects only text; the stored value stays 0 to 1. The lambdas copy this
    // object because they outlive the call.
    const ParameterText text{displayMinimum, displayMaximum, label};
    const auto attributes =
        juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction([text](float value, int) { return text.stringFromValue(value); })
            .withValueFromStringFunction([text](const juce::String& typed) { return text.valueFromString(typed); });

    addInputParameter(parameterIndex, std::make_unique<juce::AudioParameterFloat>(
                                          juce::ParameterID{name, parameterVersionHint}, name,
                                          juce::NormalisableRange(0.0f, 1.0f), defaultValue, attributes));
}

void BaseProcessor::createChoiceParameter(int parameterIndex, const juce::String& name,
                                          const juce::StringArray& choices, int defaultIndex)
{
    addInputParameter(parameterIndex, std::make_unique<juce::AudioParameterChoice>(
                                          juce::ParameterID{name, parameterVersionHint}, name, choices, defaultIndex));
}

void BaseProcessor::createOutputParameter(int outputIndex, const juce::String& name)
{
    const auto attributes = juce::AudioParameterFloatAttributes().withCategory(
        juce::AudioProcessorParameter::compressorLimiterGainReductionMeter);

    valueTreeState.createAndAddParameter(std::make_unique<juce::AudioParameterFloat>(
        juce::ParameterID{name, parameterVersionHint}, name, juce::NormalisableRange(0.0f, 1.0f), 0.0f, attributes));
    outputParameterIDs[outputIndex] = name;
    ++numOutputParameters;
}

void BaseProcessor::addInputParameter(int parameterIndex, std::unique_ptr<juce::RangedAudioParameter> parameter)
{
    // Copied before the move below, which leaves the parameter pointer null.
    const auto& id = inputParameterIDs[parameterIndex] = parameter->paramID;
    valueTreeState.createAndAddParameter(std::move(parameter));

    inputParameterValues[parameterIndex] = valueTreeState.getRawParameterValue(id);
    // Starting from the default means an untouched parameter is not sent, which is why the
    // defaults must match the engine's.
    lastSentValues[parameterIndex] = *inputParameterValues[parameterIndex];
    ++numInputParameters;
}

void BaseProcessor::setParameterNotifyingHost(int parameterIndex, float value)
{
    setInOneGesture(inputParameterIDs[parameterIndex], value);
}

void BaseProcessor::setInOneGesture(const juce::String& parameterID, float value)
{
    auto* const parameter = valueTreeState.getParameter(parameterID);
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost(value);
    parameter->endChangeGesture();
}

// ---- Audio

void BaseProcessor::prepareToPlay(double sampleRate, int blockSize)
{
    const int numInputs = getTotalNumInputChannels(), numOutputs = getTotalNumOutputChannels();
    // Must be read before lastSampleRate is overwritten below.
    const bool isFirst = lastSampleRate == 0.0;
    if (isFirst)
        ignoreNextProgramChange.store(true, relaxed);

    // The engine makes this same exact test, and returns to its defaults. The first time, it is normally there anyway.
    const bool engineWillReset = lastPrepareFailed || sampleRate != lastSampleRate || blockSize != lastBlockSize ||
                                 numInputs != lastNumInputChannels || numOutputs != lastNumOutputChannels;
    if (engineWillReset && (!isFirst || anyParameterSent))
        forceParameterResend.store(true, relaxed);

    lastSampleRate = sampleRate;
    lastBlockSize = blockSize;
    lastNumInputChannels = numInputs;
    lastNumOutputChannels = numOutputs;

    try
    {
        dsp->prepare(sampleRate, blockSize, numInputs, numOutputs);
        lastPrepareFailed = false;
    }
    catch (const std::bad_alloc&)
    {
        // The arguments are already recorded, so a retry with the same ones would look unchanged;
        // this flag still makes it count as a reset and resend the parameters.
        lastPrepareFailed = true; // the engine passes audio through meanwhile; the exception would end the host
    }
    setLatencySamples(dsp->latencySamples);
}

void BaseProcessor::updateParameters()
{
    // Only normal blocks come here, so a resend requested before or during bypass waits for the
    // first of them.
    const bool resend = forceParameterResend.exchange(false, relaxed);
    for (int index = 0; index < numInputParameters; ++index)
    {
        const float stored = *inputParameterValues[index];
        // A NaN or infinity is replaced by the last value sent, so even a forced resend passes on
        // a finite number.
        const float value = std::isfinite(stored) ? stored : lastSentValues[index];
        if (resend || std::abs(value - lastSentValues[index]) >= smallestChangeToSend)
        {
            lastSentValues[index] = value;
            anyParameterSent = true;
            dsp->setParameter(index, value);
            onParameterSent(index, value);
        }
    }

    // This runs before the engine processes the block, so the meters show its state from earlier
    // processing.
    for (int index = 0; index < numOutputParameters; ++index)
        setInOneGesture(outputParameterIDs[index], static_cast<float>(dsp->getOutputValue(index)));
}

template <typename Sample>
void BaseProcessor::process(juce::AudioBuffer<Sample>& buffer)
{
    ignoreNextProgramChange.store(false, relaxed);
    updateParameters();
    auto channels = channelsOf(buffer);
    dsp->process(buffer.getNumSamples(), channels.data(), channels.data());
}

template <typename Sample>
void BaseProcessor::bypass(juce::AudioBuffer<Sample>& buffer, juce::MidiBuffer& midi)
{
    auto channels = channelsOf(buffer);
    // JUCE's default bypass does not delay the audio, so it suits only a reported latency of 0.
    // The qualified call below avoids calling our own override again.
    if (getLatencySamples() != 0)
        dsp->processBypassed(buffer.getNumSamples(), channels.data(), channels.data());
    else
        AudioProcessor::processBlockBypassed(buffer, midi);
}

void BaseProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    process(buffer);
}

void BaseProcessor::processBlock(juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    process(buffer);
}

void BaseProcessor::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    bypass(buffer, midi);
}

void BaseProcessor::processBlockBypassed(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi)
{
    bypass(buffer, midi);
}

// ---- Programs and state

void BaseProcessor::addPreset(const juce::String& name, std::span<const float> values)
{
    auto& preset = presets[numPresets];
    // The index takes the old count before it is incremented, so the first preset gets 0. The
    // caller must stay within maxPresets and maxParameters.
    preset = {.index = numPresets++, .name = name, .numValues = static_cast<int>(values.size())};
    std::ranges::copy(values, preset.values.begin());
}

void BaseProcessor::setCurrentProgram(int index)
{
    if (ignoreNextProgramChange.exchange(false, relaxed))
        return;

    // Out-of-range indices are clamped: with three presets, 7 selects 2. With none, entry 0 has no
    // values and the loop does nothing. Parameters beyond a preset's numValues keep their
    // settings.
    const auto& preset = presets[currentPreset = nearestPreset(index)];
    for (int k = 0; k < preset.numValues; ++k)
        valueTreeState.getParameter(inputParameterIDs[k])->setValueNotifyingHost(preset.values[k]);
}

void BaseProcessor::getStateInformation(juce::MemoryBlock& destination)
{
    copyXmlToBinary(*valueTreeState.copyState().createXml(), destination);
}

void BaseProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    auto state = readStateChunk(data, sizeInBytes);
    if (!state.getType().toString().equalsIgnoreCase(stateType))
        return;

    // Completed first, so that the check judges the state that would be installed. If it fails,
    // the current state stays as it is.
    completeState(state, valueTreeState);
    if (staysRestorable(state, valueTreeState))
        valueTreeState.replaceState(state);
}
} // namespace QMA
