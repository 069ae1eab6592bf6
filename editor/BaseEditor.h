#pragma once

#include "editor/About.h"
#include "editor/PresetManager.h"
#include "editor/menu/Menu.h"
#include "editor/widgets/ImageButton.h"
#include "editor/widgets/Knob.h"
#include "editor/widgets/Lamp.h"
#include "editor/widgets/Meter.h"
#include "editor/widgets/TransparentButton.h"

#include <map>

namespace QMA
{
/** The frame of every product's editor: the background picture above a bar with the banner and the settings button,
    the About panel, and the controls and meters that the product hands over. Message thread only.
*/
class BaseEditor : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit BaseEditor(BaseProcessor& owner);
    ~BaseEditor() override;

    // Each shows the control, binds it to the parameter and keeps it.
    void addKnob(std::unique_ptr<Knob> knob, int parameterIndex);
    void addToggle(std::unique_ptr<juce::Button> toggle, int parameterIndex);

    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::black); }
    void resized() override;
    int getControlParameterIndex(juce::Component& control) override;

    /** Moves every meter and lamp to the engine's value. The product starts the timer. */
    void timerCallback() override;

    static constexpr int bottomBarHeight = 29;

    BaseProcessor& processor;
    Menu menu{*this};

    juce::ImageComponent background;
    ImageButton settingsButton, bannerButton;
    TransparentButton aboutButton;
    PresetManager presetManager{processor};
    About about;

    juce::OwnedArray<Knob> knobs;
    juce::OwnedArray<Knob> choiceKnobs; // the preset export names their choice
    juce::OwnedArray<juce::Button> toggles;
    std::map<int, std::unique_ptr<Meter>> meters; // by the engine's meter index
    std::map<int, std::unique_ptr<Lamp>> lamps;

private:
    template <typename Control, typename Attachment>
    void bind(std::unique_ptr<Control> control, int parameterIndex, juce::OwnedArray<Control>& controls,
              juce::OwnedArray<Attachment>& attachments);

    int editorWidth = 0, editorHeight = 0;

    // Declared after the controls that they watch, so as to be destroyed before them.
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> toggleAttachments;
};
} // namespace QMA
