/*
 * Builds the frame around a product's controls and keeps them in step with the processor. The
 * background picture sets the editor's fixed size, and resized() lays out everything but the
 * product's own controls. Knobs and toggles pass through bind(), which ties each to a parameter by
 * its ID, while meters and lamps are polled from the engine on each timer tick.
 */
#include "editor/BaseEditor.h"

#include "editor/Resources.h"
#include "processor/Product.h"

namespace QMA
{
BaseEditor::BaseEditor(BaseProcessor& owner) : AudioProcessorEditor(owner), processor(owner)
{
    constexpr int pictureScale = 2; // pictures are stored at twice their size on screen

    setOpaque(true);
    background.setImage(productImage("Background_png"));
    editorWidth = background.getImage().getWidth() / pictureScale;
    editorHeight = background.getImage().getHeight() / pictureScale + bottomBarHeight;
    // Calls resized() at once, so the size fields must be set by now.
    setSize(editorWidth, editorHeight);

    // The picture covers the frame above the bar and takes its clicks, so the editor listens to it
    // for the right click that opens the menu.
    background.addMouseListener(this, true);

    bannerButton.setImage(frameworkImage("banner_png"), 2);
    bannerButton.onClick = [] { juce::URL(Product::homeUrl).launchInDefaultBrowser(); };

    settingsButton.setImage(frameworkImage("settings_png"), 2);
    settingsButton.onClick = [this] { menu.show(); };

    aboutButton.setBounds(115, 105, 75, 75);
    aboutButton.onClick = [this] { about.toFront(true); };

    // Later children lie in front, so the panel starts hidden behind the background until it is
    // brought forward.
    for (auto* child :
         std::initializer_list<Component*>{&about, &background, &bannerButton, &settingsButton, &aboutButton})
        addAndMakeVisible(child);
}

BaseEditor::~BaseEditor()
{
    // Windows delivers messages while a dialog closes, so that must happen while the editor is still whole.
    menu.closeDialogs();
}

template <typename Control, typename Attachment>
void BaseEditor::bind(std::unique_ptr<Control> control, int parameterIndex, juce::OwnedArray<Control>& controls,
                      juce::OwnedArray<Attachment>& attachments)
{
    const auto& parameterID = processor.inputParameterIDs[parameterIndex];
    // The ID is also how getControlParameterIndex() finds the parameter of a control.
    control->setComponentID(parameterID);
    addAndMakeVisible(*control);
    // The attachment refers to the control, so the list takes ownership first and returns the
    // pointer to attach. Attaching also sets the control to the parameter's present value.
    attachments.add(
        std::make_unique<Attachment>(processor.valueTreeState, parameterID, *controls.add(std::move(control))));
}

void BaseEditor::addKnob(std::unique_ptr<Knob> knob, int parameterIndex)
{
    bind(std::move(knob), parameterIndex, knobs, knobAttachments);
}

void BaseEditor::addToggle(std::unique_ptr<juce::Button> toggle, int parameterIndex)
{
    bind(std::move(toggle), parameterIndex, toggles, toggleAttachments);
}

void BaseEditor::mouseUp(const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        menu.show();
}

void BaseEditor::resized()
{
    // If the size was wrong, this calls resized() again from within. The nested call finds the
    // right size and goes no deeper.
    setBounds(0, 0, editorWidth, editorHeight); // undoes any attempt to resize

    const int barTop = editorHeight - bottomBarHeight;
    background.setBounds(0, 0, editorWidth, barTop);
    about.setBounds(background.getBounds());
    bannerButton.setBounds(2, barTop + 2, 171, 27);
    presetManager.setBounds(editorWidth - 500, barTop + 1, 120, 20);
    settingsButton.setBounds(editorWidth - 46, barTop + 1, 23, 27);
}

int BaseEditor::getControlParameterIndex(juce::Component& control)
{
    const auto* const parameter = processor.valueTreeState.getParameter(control.getComponentID());
    // -1 tells the host that there is no parameter under the control.
    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

void BaseEditor::timerCallback()
{
    for (const auto& [meterIndex, meter] : meters)
        meter->setValue(processor.dsp->getMeterValue(meterIndex));
    // A lamp is either on or off: a value of 0.99 leaves it dark and 1.0 lights it.
    for (const auto& [meterIndex, lamp] : lamps)
        lamp->setOn(processor.dsp->getMeterValue(meterIndex) >= 1.0);
}
} // namespace QMA
