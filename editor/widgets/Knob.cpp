/*
 * Draws the knob by mapping the slider's value linearly to a filmstrip frame, with an optional
 * caption on top. Right-button events go to the callbacks first and then on to the slider, whose
 * drags pass through snapValue().
 */
#include "editor/widgets/Knob.h"

#include "editor/Resources.h"

namespace QMA
{
Knob::Knob(const juce::String& imageName, int numFrames, juce::Rectangle<int> initialBounds)
    : Slider(RotaryHorizontalVerticalDrag, NoTextBox),
      bounds(initialBounds), filmstrip{productImage(imageName), numFrames}
{
    setBounds(bounds);
}

void Knob::setCaption(const juce::String& text, const juce::Font& font, juce::Colour colour, juce::Point<int> offset)
{
    caption = text;
    captionFont = font;
    captionColour = colour;
    captionOffset = offset;
    repaint();
}

void Knob::paint(juce::Graphics& g)
{
    // With 101 frames and a range of 0 to 10 this is 10, so a value of 2.55 lands at 25.5 and
    // shows frame 25.
    const double framesPerUnit = (filmstrip.numFrames - 1) / (getMaximum() - getMinimum());
    filmstrip.draw(g, filmstrip.frameAt(framesPerUnit * (getValue() - getMinimum())), bounds.getWidth(),
                   bounds.getHeight());

    if (caption.isNotEmpty())
    {
        // The font is set wherever the caption is, so a caption that isn't empty guarantees one.
        g.setFont(*captionFont);
        g.setColour(captionColour);
        g.drawText(caption, bounds.withPosition(captionOffset).toFloat(), juce::Justification::centred, false);
    }
}

void Knob::mouseDown(const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown() && onRightMouseDown)
        onRightMouseDown(e);
    Slider::mouseDown(e);
}

void Knob::mouseUp(const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown() && onRightMouseUp)
        onRightMouseUp(e);
    Slider::mouseUp(e);
}

double Knob::snapValue(double attemptedValue, DragMode)
{
    if (!snapEnabled)
        return attemptedValue;

    // The first match wins, so thresholds must ascend. With thresholds 0.25 and 0.75 and values 0
    // and 0.5, 0.3 becomes 0.5 and 0.8 falls through to 1.
    for (int i = 0; i < snapThresholds.size(); ++i)
        if (snapThresholds[i] >= attemptedValue)
            return snapValues[i]; // 0 if there is none
    return 1.0;
}
} // namespace QMA
