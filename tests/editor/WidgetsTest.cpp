/*
 * Checks the editor's widgets through what they paint, the text they show and the parameter
 * changes they cause. Pictures are judged by frameShown, which names the closest filmstrip frame,
 * so the expected numbers are frame indices. Some widgets are taken from the open editor and get
 * real mouse events at window coordinates; others are built on the spot and set directly.
 */
#include "editor/widgets/ImageMeter.h"
#include "editor/widgets/Toggle.h"
#include "tests/editor/OpenEditor.h"

namespace QMA::Test
{
namespace
{
using Widgets = OpenEditor;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST_F(Widgets, KnobDrawsTheFrameBelowItsValue)
{
    auto& knob = *editor->knobs[0];
    // With 101 frames the index is the value times 100, rounded down: 0.999 gives 99, and frame
    // 100 is kept for 1.0. In doubles 0.29 * 100 falls just short of 29, hence 28.
    for (const auto& [value, frame] : {std::pair{0.0, 0}, {0.29, 28}, {0.5, 50}, {0.999, 99}, {1.0, 100}})
    {
        knob.setValue(value, juce::dontSendNotification);
        EXPECT_EQ(frameShown(knob, productImage("KnobGain_png"), 101), frame) << value;
    }

    const Filmstrip filmstrip{{}, 101};
    // Positions too large for an int must be limited before they become an index, and a NaN goes
    // to the first frame.
    for (const auto& [position, frame] : {std::pair{nan, 0}, {-1e300, 0}, {1e300, 100}})
        EXPECT_EQ(filmstrip.frameAt(position), frame);
}

TEST_F(Widgets, KnobSnapsCaptionsAndReportsTheRightButton)
{
    auto& knob = *editor->knobs[0];
    knob.snapThresholds = {0.2, 0.5, 0.8};
    // One value fewer than thresholds, on purpose: 0.7 belongs to the third threshold, which has
    // no value, and gives 0.0.
    knob.snapValues = {0.1, 0.4};
    EXPECT_EQ(knob.snapValue(0.3, juce::Slider::notDragging), 0.3);

    knob.snapEnabled = true;
    // A threshold belongs to the step below it, so 0.2 snaps to 0.1 while 0.3 goes to 0.4. Past
    // the last threshold, 0.9 snaps to 1.0.
    for (const auto& [attempted, snapped] : {std::pair{0.2, 0.1}, {0.3, 0.4}, {0.7, 0.0}, {0.9, 1.0}})
        EXPECT_EQ(knob.snapValue(attempted, juce::Slider::notDragging), snapped);

    std::string calls;
    knob.onRightMouseDown = [&](auto&) { calls += "down "; };
    knob.onRightMouseUp = [&](auto&) { calls += "up"; };
    // The left click must not reach either callback; the long drag with the right button gives one
    // call to each.
    click({244, 125});
    drag({244, 200}, {244, 20}, right);
    EXPECT_EQ(calls, "down up");
    EXPECT_EQ(knob.getValue(), 1.0);

    // Without a picture the knob paints nothing, so the pixel at (30, 20) can turn red through the
    // caption alone. It lies 10 to the right of the centre, as far as the caption is shifted.
    Knob bare("no such picture", 1, {40, 40});
    const auto colourAt = [&](int x, int y) { return bare.createComponentSnapshot({40, 40}).getPixelAt(x, y); };
    EXPECT_TRUE(colourAt(30, 20).isTransparent());
    bare.setCaption("I", juce::FontOptions(embeddedTypeface()).withHeight(60), juce::Colours::red, {10, 0});
    EXPECT_EQ(colourAt(30, 20), juce::Colours::red);
}

TEST_F(Widgets, MeterClampsLabelsAndDrawsItsValue)
{
    ImageMeter meter("VUNeedle_png", 101, {170, 130});
    juce::Label label;
    meter.label = &label;

    for (const auto& [value, frame, text] :
         {std::tuple{0.07, 7, "0.07"}, {1.7, 100, "1"}, {-0.3, 0, "0"}, {0.999, 99, "0.999"}, {nan, 0, "0"}})
    {
        meter.setValue(value);
        EXPECT_EQ(frameShown(meter, productImage("VUNeedle_png"), 101), frame) << value;
        EXPECT_EQ(label.getText(), text);
    }

    meter.reversed = true;
    meter.formatter = [](double value) { return juce::String(100 * value) + " %"; };
    meter.setValue(0.25);
    // Reversing turns the picture round, 100 - 25 = 75, but the formatter still gets 0.25.
    EXPECT_EQ(frameShown(meter, productImage("VUNeedle_png"), 101), 75);
    EXPECT_EQ(label.getText(), "25 %");
}

TEST_F(Widgets, ImageButtonShowsOnlyWhetherItIsPressed)
{
    for (const auto& [state, frame] : {std::pair{juce::Button::buttonOver, 0}, {juce::Button::buttonDown, 1}})
    {
        editor->settingsButton.setState(state);
        EXPECT_EQ(frameShown(editor->settingsButton, frameworkImage("settings_png"), 2), frame);
    }
}

TEST_F(Widgets, ToggleReportsADoubleClickAndFlipsTwice)
{
    int doubleClicks = 0;
    dynamic_cast<Toggle&>(*editor->toggles[1]).onDoubleClick = [&](auto&) { ++doubleClicks; };
    doubleClick({94, 200});
    EXPECT_EQ(doubleClicks, 1);
    // Each of the two clicks is a complete gesture of its own on parameter 4, so a host records
    // both flips.
    EXPECT_EQ(heard, "begin4 set4 end4 begin4 set4 end4 ");
}

TEST_F(Widgets, PresetBoxAppliesThePresetThatWasPicked)
{
    processor.setCurrentProgram(0); // ignored
    // Spoils two presets before the manager is built, one by its name and one by its index, to see
    // which items the box offers.
    processor.presets[1].name.clear();
    processor.presets[2].index = -1;

    PresetManager manager(processor);
    auto& box = manager.presetBox;
    EXPECT_EQ(box.getNumItems(), 8);
    EXPECT_EQ(box.getSelectedId(), 0);
    EXPECT_EQ(box.getTextWhenNothingSelected(), "No preset Selected");

    // Item ids are one above the program number, since JUCE keeps 0 for no selection: id 4 picks
    // program 3. The synchronous notification applies it before the next line looks.
    box.setSelectedId(4, juce::sendNotificationSync);
    EXPECT_EQ(box.getText(), "Toms");
    EXPECT_EQ(processor.getCurrentProgram(), 3);
}
} // namespace
} // namespace QMA::Test
