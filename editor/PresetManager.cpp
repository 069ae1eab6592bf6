/*
 * Lists the named presets and, when one is picked, makes its program current in the processor.
 */
#include "editor/PresetManager.h"

namespace QMA
{
PresetManager::PresetManager(BaseProcessor& owner) : processor(owner)
{
    presetBox.setTextWhenNothingSelected("No preset Selected");

    for (int program = 0; program < processor.getNumPrograms(); ++program)
    {
        const auto& preset = processor.presets[program];
        if (preset.index != -1 && preset.name.isNotEmpty())
        {
            // ComboBox reserves ID 0 for no selection, hence the 1 added.
            presetBox.addItem(preset.name, preset.index + 1);
            // Skipped programs shift the items: if program 1 of 0 to 2 is unnamed, item 1 is
            // program 2.
            programOfItem.push_back(program);
        }
    }

    presetBox.onChange = [this]
    {
        if (const int item = presetBox.getSelectedItemIndex(); item >= 0)
            processor.setCurrentProgram(programOfItem[item]);
    };
    addAndMakeVisible(presetBox);
}
} // namespace QMA
