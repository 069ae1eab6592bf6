/*
 * Builds the panel from a full-size picture and a label in the embedded typeface, sized to fit its
 * text. A click lands on the picture rather than on the panel, so the panel listens to the picture
 * to receive it.
 */
#include "editor/About.h"

#include "editor/Resources.h"
#include "processor/Product.h"

namespace QMA
{
namespace
{
constexpr float fontHeight = 16.0f;
constexpr int labelHeight = 14, labelInset = 115;
} // namespace

About::About() : Component("About")
{
    setOpaque(true);

    background.setImage(productImage("About_png"));
    background.addMouseListener(this, true);
    addAndMakeVisible(background);

    const auto versionText = juce::String("VERSION ") + Product::version + " BUILD " + Product::buildNumber;
    const juce::Font font(juce::FontOptions(embeddedTypeface()).withHeight(fontHeight));
    versionLabel.setSize(juce::GlyphArrangement::getStringWidthInt(font, versionText), labelHeight);
    versionLabel.setText(versionText, juce::dontSendNotification);
    versionLabel.setFont(font);
    addAndMakeVisible(versionLabel);
}

void About::resized()
{
    background.setBounds(getLocalBounds());
    // Places the label by its right edge, so its width must already be set, as the constructor
    // does.
    versionLabel.setTopRightPosition(getWidth() - labelInset, labelInset);
}
} // namespace QMA
