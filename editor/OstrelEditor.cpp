/*
 * Fills the base frame with the product's front panel. One table gives each control's kind,
 * picture, place and index, and the constructor turns its rows into knobs, toggles and a meter. It
 * then starts the meter timer, moves the About button and label to their places here, and applies
 * the user's settings last.
 */
#include "editor/OstrelEditor.h"

#include "editor/widgets/ImageMeter.h"
#include "editor/widgets/Toggle.h"
#include "engine/OstrelParameters.h"

namespace QMA
{
namespace
{
constexpr int meterIntervalMs = 41;

// The selector's outer marks stand 48° either side of straight up, which is 360° here: JUCE takes no negative angles.
constexpr juce::Slider::RotaryParameters selectorAngles{juce::degreesToRadians(360.0f - 48.0f),
                                                        juce::degreesToRadians(360.0f + 48.0f), true};

enum class Kind
{
    knob,
    toggle,
    invertedToggle,
    meter
};

// From the lowest to the highest.
const struct
{
    // Rows are added in order and later ones lie in front. Power has two rows, a toggle and an
    // inverted one, so both are bound to the same parameter and a change through either reaches
    // the other.
    Kind kind;
    const char* imageName;
    int numFrames;
    juce::Rectangle<int> bounds;
    int index; // of the parameter or the meter
} controls[]{
    // clang-format off
    {Kind::toggle,         "PowerSwitch_png",       2,   {69, 78, 50, 82},    ParameterIndex::power},
    {Kind::toggle,         "CompSwitch_png",        2,   {69, 158, 50, 82},   ParameterIndex::mode},
    {Kind::knob,           "KnobGain_png",          101, {163, 44, 162, 162}, ParameterIndex::gain},
    {Kind::meter,          "VUNeedle_png",          101, {384, 80, 170, 130}, vuMeterIndex},
    {Kind::knob,           "KnobPeakReduction_png", 101, {610, 44, 162, 162}, ParameterIndex::peakReduction},
    {Kind::invertedToggle, "Power_png",             2,   {775, 10, 100, 100}, ParameterIndex::power},
    {Kind::knob,           "KnobVU_png",            3,   {774, 102, 99, 105}, ParameterIndex::vuLevel},
    // clang-format on
};
} // namespace

OstrelEditor::OstrelEditor(OstrelProcessor& owner) : BaseEditor(owner)
{
    for (const auto& [kind, imageName, numFrames, bounds, index] : controls)
    {
        if (kind == Kind::knob)
        {
            addKnob(std::make_unique<Knob>(imageName, numFrames, bounds), index);
            // addKnob() appends, so the last knob is the one just made.
            if (index == ParameterIndex::vuLevel)
                knobs.getLast()->setRotaryParameters(selectorAngles);
        }
        else if (kind == Kind::meter)
        {
            meters[index] = std::make_unique<ImageMeter>(imageName, numFrames, bounds);
            addAndMakeVisible(*meters[index]);
        }
        else
        {
            auto toggle = std::make_unique<Toggle>(imageName, bounds);
            toggle->inverted = kind == Kind::invertedToggle;
            addToggle(std::move(toggle), index);
        }
    }
    startTimer(meterIntervalMs);

    // Replaces the place that the base gave it. The meter spans 80 to 210 from the top and was
    // added later, so it would cover the button's upper part, from 159 down, if the button weren't
    // brought to the front.
    aboutButton.setBounds(425, 159, 81, 81); // the badge
    aboutButton.toFront(false);
    // Overrides the place from About::resized(), which ran when the base set its size. The
    // editor's size is fixed, so it doesn't run again and undo this.
    about.versionLabel.setTopLeftPosition(567, 51);

    // Must follow the loop: the settings are applied to the knobs that exist at this moment.
    menu.loadSettings();
}

// Defined here, so that the processor needn't include the editor.
juce::AudioProcessorEditor* OstrelProcessor::createEditor()
{
    return new OstrelEditor(*this);
}
} // namespace QMA
