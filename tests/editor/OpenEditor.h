#pragma once

#include "editor/OstrelEditor.h"

#include <gtest/gtest.h>

namespace QMA::Test
{
/** Delivers messages and timer ticks until the condition holds; false if it still doesn't after some seconds. */
bool eventually(const std::function<bool()>& condition);

/** Which frame of the filmstrip the component's picture resembles most. */
int frameShown(juce::Component& component, const juce::Image& filmstrip, int numFrames);

/** Counts a visible component's requests to be painted, from now on. */
const int& countRepaints(juce::Component& component);

/** The product's editor in a window, for a user who has no settings yet. It records what a host would hear. */
struct OpenEditor : testing::Test, juce::AudioProcessorListener
{
    static constexpr int left = juce::ModifierKeys::leftButtonModifier, right = juce::ModifierKeys::rightButtonModifier;

    void SetUp() override;
    void TearDown() override;

    void reopen();
    juce::RangedAudioParameter& parameter(const char* id) { return *processor.valueTreeState.getParameter(id); }

    // Mouse events enter at the window, and find their component as real ones do.
    void drag(juce::Point<int> from, juce::Point<int> to, int button = left);
    void click(juce::Point<int> position, int button = left) { drag(position, position, button); }
    void doubleClick(juce::Point<int> position);

    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float) override { hear("set", index); }
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override { hear("begin", index); }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override { hear("end", index); }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void hear(const char* what, int index) { heard += what + std::to_string(index) + " "; }

    const juce::File settingsFile = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
                                        .getChildFile("QuenmarAudio/settings.json");

    OstrelProcessor processor;
    std::unique_ptr<OstrelEditor> editor;
    std::string heard;
};
} // namespace QMA::Test
