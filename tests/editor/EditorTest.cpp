/*
 * Drives an open editor from both ends: clicks and drags must reach the parameters, while
 * automation and the engine's meter values must reach the controls. The fixture's `heard` records
 * what the host is told, as begin, set and end with the parameter's number, and countRepaints()
 * gives a running count for one component. Updates that come by way of the message loop are
 * awaited with eventually(); where a test needs an exact number of updates, it calls
 * timerCallback() itself.
 */
#include "editor/Resources.h"
#include "tests/editor/OpenEditor.h"
#include "tests/support/Signals.h"

#include <thread>

namespace QMA::Test
{
namespace
{
using Editor = OpenEditor;

TEST_F(Editor, KeepsItsLayoutAndStackingOrder)
{
    editor->removeFromDesktop();
    // The request for another place and size must not take effect.
    editor->setBounds(10, 10, 1000, 400);
    EXPECT_EQ(editor->getBounds().toString(), "0 0 933 283");
    EXPECT_EQ(editor->presetManager.getBounds().toString(), "433 255 120 20");
    EXPECT_EQ(editor->about.versionLabel.getPosition().toString(), "567, 51");
    EXPECT_EQ(editor->about.versionLabel.getText(), "VERSION 3.0.0 BUILD 332");

    // Name or parameter, bounds, and the parameter's number at the host.
    std::vector<std::string> children;
    // Children come in stacking order, the rearmost first, so this list fixes what covers what. A
    // number of -1 means no parameter. Power is 1 because the gain reduction output is created
    // before it, and it appears twice, as switch and as lamp.
    for (auto* child : editor->getChildren())
        children.push_back((child->getName() + child->getComponentID() + " " + child->getBounds().toString() + " " +
                            juce::String(editor->getControlParameterIndex(*child)))
                               .toStdString());
    EXPECT_EQ(children,
              (std::vector<std::string>{"About 0 0 933 254 -1", " 0 0 933 254 -1", "ImageButton 2 256 171 27 -1",
                                        "ImageButton 887 255 23 27 -1", "Power 69 78 50 82 1", "Mode 69 158 50 82 4",
                                        "Gain 163 44 162 162 2", " 384 80 170 130 -1", "PeakRedc 610 44 162 162 3",
                                        "Power 775 10 100 100 1", "VULevel 774 102 99 105 5",
                                        "TransparentButton 425 159 81 81 -1"}));
}

TEST_F(Editor, ControlsSetTheirParametersInGestures)
{
    // 86 of 215 pixels is 0.4 of the range, on top of the default of 0.25.
    drag({244, 125}, {244, 125 - 86}); // 215 pixels for the whole range
    EXPECT_NEAR(parameter("Gain").getValue(), 0.65f, 1e-6f);
    // Emptied as it is read, so that the next check starts afresh.
    EXPECT_EQ(std::exchange(heard, {}), "begin2 set2 end2 ");

    doubleClick({244, 125});
    EXPECT_EQ(parameter("Gain").getValue(), 0.25f);

    heard.clear();
    click({825, 60}); // the lamp
    EXPECT_EQ(heard, "begin1 set1 end1 ");
    EXPECT_EQ(parameter("Power").getValue(), 0.0f);
    // The switch is a separate control on the lamp's parameter and has to follow it.
    EXPECT_FALSE(editor->toggles[0]->getToggleState());
}

TEST_F(Editor, InCircularModeTheSelectorTurnsToItsMarks)
{
    editor->menu.handleMenuResult(MenuId::circular);
    const juce::Point<int> marks[]{{799, 132}, {823, 122}, {847, 132}};
    // The selector starts at 1, so in this order each click has to move it.
    for (const int position : {0, 2, 1})
    {
        const auto mark = marks[position];
        // The background has twice the editor's scale: the mark at 799, 132 is looked up at 1599,
        // 265.
        EXPECT_GT(productImage("Background_png").getPixelAt(2 * mark.x + 1, 2 * mark.y + 1).getBrightness(), 0.7f)
            << "no mark is printed at " << mark.toString();

        click(mark);
        EXPECT_EQ(editor->knobs[2]->getValue(), position);
        // Starts on another mark, so the value must come from where the drag ends.
        drag(marks[(position + 1) % 3], mark);
        EXPECT_EQ(editor->knobs[2]->getValue(), position);
    }

    // The Gain knob's centre is 244, 125, so this point is at 90° clockwise from the top. The
    // sweep starts at -144°, which puts the click at 234 of 288 degrees, or 0.8125.
    click({244 + 60, 125}); // the large knobs keep their sweep of ±144°
    EXPECT_NEAR(parameter("Gain").getValue(), (144 + 90) / 288.0, 1e-6);
}

TEST_F(Editor, ControlsFollowTheirParameters)
{
    const auto frames = [&]
    {
        return std::vector{frameShown(*editor->toggles[0], productImage("PowerSwitch_png"), 2),
                           frameShown(*editor->toggles[1], productImage("CompSwitch_png"), 2),
                           frameShown(*editor->toggles[2], productImage("Power_png"), 2),
                           frameShown(*editor->knobs[0], productImage("KnobGain_png"), 101),
                           frameShown(*editor->knobs[1], productImage("KnobPeakReduction_png"), 101),
                           frameShown(*editor->knobs[2], productImage("KnobVU_png"), 3)};
    };
    // The switches' strips begin with the "on" picture and the lamp's with the "off" one, so with
    // the power on they show 0 and 1. Gain at 0.25 is frame 25 of 0 to 100.
    EXPECT_EQ(frames(), (std::vector{0, 1, 1, 25, 0, 1}));

    const auto automate = [&]
    {
        for (const auto& [id, value] :
             {std::pair{"Power", 0.0f}, {"Mode", 1.0f}, {"Gain", 1.0f}, {"PeakRedc", 0.5f}, {"VULevel", 1.0f}})
            parameter(id).setValueNotifyingHost(value);
    };
    // Automation may arrive on a thread other than the message thread. Joining first means that
    // every value is set before the wait begins.
    std::thread(automate).join();

    ASSERT_TRUE(eventually([&] { return editor->knobs[2]->getValue() == 2.0; }));
    EXPECT_EQ(frames(), (std::vector{1, 0, 0, 100, 50, 2}));
    // One set for each parameter and no begin or end: a control that wrote its new value back
    // would add to the record.
    EXPECT_EQ(heard, "set1 set4 set2 set3 set5 ") << "the editor echoed the automation";
}

TEST_F(Editor, TheNeedleFollowsTheEngineAndRestsWithoutPainting)
{
    auto& needle = *editor->meters.at(0);
    processor.prepareToPlay(44100, 512);
    EXPECT_EQ(editor->getTimerInterval(), 41);
    ASSERT_TRUE(eventually([&] { return needle.getValue() > 0.5; }));
    EXPECT_EQ(frameShown(needle, productImage("VUNeedle_png"), 101), 71);

    // Runs the whole signal through the processor, then updates the editor once. However long the
    // signal, the needle gets a single chance to repaint.
    const auto play = [&](double levelDb, double seconds)
    {
        juce::MidiBuffer midi;
        inBlocks<float>(Audio(2, sine(1000, levelDb, 44100, seconds)), 512,
                        [&](int n, float** channels)
                        {
                            juce::AudioBuffer<float> buffer(channels, 2, n);
                            processor.processBlock(buffer, midi);
                        });
        editor->timerCallback();
    };

    // A reference, so that it shows the count as it grows.
    const int& repaints = countRepaints(needle);
    // Each turn plays 41 ms, the timer's interval. In silence the needle has nowhere to go and
    // must not paint.
    for (int tick = 0; tick < 10; ++tick)
        play(-infinity, 0.041);
    EXPECT_EQ(repaints, 0);

    parameter("PeakRedc").setValueNotifyingHost(0.602f);
    play(-6, 2);
    EXPECT_EQ(repaints, 1);
    EXPECT_NEAR(needle.getValue(), 0.2236, 0.005); // 10.65 dB down, on the needle's table

    // Most of the release passes in this one update, which accounts for the second repaint. In the
    // ten short ones that follow, the needle still rises, but by less than the hundredth of its
    // range that would bring up another frame.
    play(-infinity, 12);
    const double inTheTail = needle.getValue();
    for (int tick = 0; tick < 10; ++tick)
        play(-infinity, 0.041);
    EXPECT_GT(needle.getValue(), inTheTail);
    EXPECT_EQ(repaints, 2) << "painted for less than a frame's movement";
}

TEST_F(Editor, LampsLightFromOneUpAndPaintOnlyOnAChange)
{
    // Stands in for the engine so that the test can set meter 7 directly; the other meters read 0.
    struct Engine : BaseDsp
    {
        Engine() : BaseDsp(nullptr) {}
        void prepare(double, int, int, int) override {}
        void setParameter(int, float) override {}
        void process(int, float**, float**) override {}
        void process(int, double**, double**) override {}
        void processBypassed(int, float**, float**) override {}
        void processBypassed(int, double**, double**) override {}
        double getMeterValue(int meterIndex) override { return meterIndex == 7 ? lampValue : 0.0; }
        double getOutputValue(int) override { return 0.0; }

        double lampValue = 0.0;
    };
    struct BlankLamp : Lamp
    {
        void paint(juce::Graphics&) override {}
    };

    processor.dsp = std::make_unique<Engine>();
    auto& lamp = *(editor->lamps[7] = std::make_unique<BlankLamp>());
    lamp.setSize(10, 10);
    const int& repaints = countRepaints(lamp);

    // The last number is the running total of repaints. Going from 1.0 to 2.0 leaves the lamp on
    // and adds none. A NaN compares false with any threshold and has to put the lamp out.
    for (const auto& [value, on, paints] :
         {std::tuple{0.999, false, 0}, {1.0, true, 1}, {2.0, true, 1}, {notANumber, false, 2}})
    {
        static_cast<Engine&>(*processor.dsp).lampValue = value;
        editor->timerCallback();
        EXPECT_EQ(std::pair(lamp.isOn(), repaints), std::pair(on, paints)) << value;
    }
}

TEST_F(Editor, TheAboutPanelComesAndGoes)
{
    // The last child is the topmost; while hidden, the panel is the first, behind the background.
    const auto aboutIsUp = [&] { return editor->getChildren().getLast() == &editor->about; };

    click({450, 190});
    EXPECT_TRUE(aboutIsUp());
    click({600, 58}); // the version label keeps its clicks
    EXPECT_TRUE(aboutIsUp());

    // The panel has to take this click whole: the switch beneath it stays put, and no menu opens.
    click({94, 120}, right); // over the power switch
    EXPECT_EQ(editor->getChildren().getFirst(), &editor->about);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(juce::PopupMenu::dismissAllActiveMenus());

    editor->menu.handleMenuResult(14);
    EXPECT_TRUE(aboutIsUp());
}

TEST_F(Editor, TheMenuOpensFromTheButtonAndOnARightClick)
{
    // The second position lies on the preset strip and the last one on the settings button, the
    // only place where a left click opens the menu.
    const std::tuple<juce::Point<int>, int, bool> cases[]{{{350, 30}, left, false},
                                                          {{500, 270}, left, false},
                                                          {{350, 30}, right, true},
                                                          {{500, 270}, right, true},
                                                          {{898, 268}, left, true}};
    for (const auto& [position, button, opens] : cases)
    {
        click(position, button);
        EXPECT_EQ(juce::PopupMenu::dismissAllActiveMenus(), opens) << position.toString();
        // Waits until the editor's is the only window left, so that a closing menu cannot take the
        // next click.
        EXPECT_TRUE(eventually([] { return juce::Desktop::getInstance().getNumComponents() == 1; }));
    }
}
} // namespace
} // namespace QMA::Test
