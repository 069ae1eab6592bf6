#pragma once

#include "processor/BaseProcessor.h"

namespace QMA
{
/** A box of the factory presets. The frame lays it out; a product that wants it shown adds it as a child. */
class PresetManager : public juce::Component
{
public:
    explicit PresetManager(BaseProcessor& owner);

    void resized() override { presetBox.setBounds(getLocalBounds()); }

    juce::ComboBox presetBox;

private:
    BaseProcessor& processor;
    std::vector<int> programOfItem;
};
} // namespace QMA
