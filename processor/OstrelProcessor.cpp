/*
 * Sets up one effect on top of BaseProcessor: the constructor hands an OstrelDsp that points back
 * to this object to initialise(), and the two overrides supply the parameters and the factory
 * presets. Parameters are created in a fixed order, with the gain reduction output ahead of the
 * five controls.
 */
#include "processor/OstrelProcessor.h"

#include "engine/OstrelDsp.h"
#include "engine/OstrelParameters.h"

namespace QMA
{
namespace
{
// Rows hold positions from 0 to 1: a Gain of 0.25 is 25 on the knob's 0 to 100, and a VULevel of
// 0.5 is the middle of three choices.
constexpr struct
{
    const char* name;
    float values[ParameterIndex::count];
} factoryPresets[]{
    // clang-format off
    //                     Power Gain    PeakRedc Mode VULevel
    {"Default",           {1,    0.25f,  0.0f,    0,   0.5f}},
    {"BassDrum",          {1,    0.45f,  0.557f,  0,   0.5f}},
    {"SnareDrum",         {1,    0.506f, 0.516f,  0,   0.5f}},
    {"Toms",              {1,    0.6f,   0.6f,    0,   0.5f}},
    {"Voice",             {1,    0.507f, 0.602f,  0,   0.5f}},
    {"VoiceBackings",     {1,    0.605f, 0.808f,  1,   0.5f}},
    {"BassShaper",        {1,    0.404f, 0.516f,  1,   0.5f}},
    {"NoisySnare",        {1,    0.659f, 0.757f,  0,   0.5f}},
    {"SlightCompression", {1,    0.412f, 0.297f,  0,   0.5f}},
    {"ToneStabilizer",    {1,    0.452f, 0.506f,  1,   0.5f}},
    // clang-format on
};
} // namespace

OstrelProcessor::OstrelProcessor()
{
    // Virtual calls made from this body reach this class's overrides; from the base constructor
    // they would not.
    initialise(std::make_unique<OstrelDsp>(this));
}

OstrelProcessor::~OstrelProcessor()
{
    dsp.reset(); // while the processor that it points to is still whole
}

void OstrelProcessor::createParameters()
{
    const auto knob = [this](int index, const char* name)
    { createFloatParameter(index, name, 0.0f, 100.0f, defaultParameterValues[index], {}); };
    // A choice's default is cut to an int and passed as an index, unlike the fractions in the
    // preset rows.
    const auto choice = [this](int index, const char* name, const juce::StringArray& choices)
    { createChoiceParameter(index, name, choices, static_cast<int>(defaultParameterValues[index])); };

    // Saved projects address automation by this order, and state by these names.
    createOutputParameter(gainReductionOutputIndex, "Gain Reduction");
    choice(ParameterIndex::power, "Power", {"Off", "On"});
    knob(ParameterIndex::gain, "Gain");
    knob(ParameterIndex::peakReduction, "PeakRedc");
    choice(ParameterIndex::mode, "Mode", {"Compress", "Limit"});
    choice(ParameterIndex::vuLevel, "VULevel", {"Input", "GainRed", "Output"});
}

void OstrelProcessor::createPresets()
{
    for (const auto& [name, values] : factoryPresets)
        addPreset(name, values);
}
} // namespace QMA
