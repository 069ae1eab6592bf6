/*
 * Builds the text in one pass: a heading with the processor's name, then one line per control,
 * first the knobs, then the toggles, then the choice knobs. Each control's component ID labels its
 * line and, for choices, also looks up the parameter.
 */
#include "editor/menu/PresetText.h"

#include "editor/BaseEditor.h"

namespace QMA
{
juce::String presetText(const BaseEditor& editor)
{
    juce::String text = "Preset for " + editor.processor.getName() + "\n\n";

    const auto addLine = [&](const juce::Component& control, const juce::String& value)
    { text << control.getComponentID() << ": " << value << "\n"; };

    const auto addChoice = [&](const juce::Component& control, int index)
    {
        const auto* const parameter = dynamic_cast<juce::AudioParameterChoice*>(
            editor.processor.valueTreeState.getParameter(control.getComponentID()));
        // An ID that belongs to no choice parameter still gets its line, with the index but no
        // name.
        addLine(control, juce::String(index) + " " + (parameter != nullptr ? parameter->choices[index] : ""));
    };

    for (const auto* knob : editor.knobs)
        addLine(*knob, juce::String(knob->getValue()));
    for (const auto* toggle : editor.toggles)
        addChoice(*toggle, toggle->getToggleState() ? 1 : 0);
    for (const auto* knob : editor.choiceKnobs)
        addChoice(*knob, static_cast<int>(knob->getValue()));
    return text;
}
} // namespace QMA
