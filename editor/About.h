#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
/** A picture with the version on it. It waits behind the editor's background until toFront(); a click sends it back. */
class About : public juce::Component
{
public:
    About();

    void mouseUp(const juce::MouseEvent&) override { toBack(); }
    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::black); }
    void resized() override;

    juce::Label versionLabel;

private:
    juce::ImageComponent background{"AboutBackground"};
};
} // namespace QMA
