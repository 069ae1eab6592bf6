/*
 * Puts the plug-in's editor in a real desktop window and drives it with made-up mouse events, so
 * that tests can look at what it paints and at what the processor's listeners hear. SetUp clears
 * the settings before it opens the editor, and reopen can be called again in mid-test. The mouse
 * helpers share one clock, which decides whether two clicks count as a double click. The free
 * functions pump messages, compare snapshots with filmstrip frames and count repaints, and work on
 * a component of any kind.
 */
#include "tests/editor/OpenEditor.h"

// A plug-in build has no public way to run the message loop for a while.
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace QMA::Test
{
namespace
{
// Time stamp of the latest mouse event. It lives outside the fixture, so it runs on from one test
// to the next instead of starting again.
juce::int64 mouseTimeMs = juce::Time::currentTimeMillis();

// Sums the absolute byte differences over the rows both images have. Row length comes from the
// first image, so the second must be at least as wide and have the same bytes per pixel.
juce::int64 differenceOf(const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData first(a, juce::Image::BitmapData::readOnly),
        second(b, juce::Image::BitmapData::readOnly);
    juce::int64 sum = 0;
    for (int y = 0; y < std::min(first.height, second.height); ++y)
        for (int byte = 0; byte < first.width * first.pixelStride; ++byte)
            sum += std::abs(first.getLinePointer(y)[byte] - second.getLinePointer(y)[byte]);
    return sum;
}
} // namespace

bool eventually(const std::function<bool()>& condition)
{
    for (const auto end = juce::Time::getMillisecondCounter() + 20000; juce::Time::getMillisecondCounter() < end;)
    {
        if (condition())
            return true;
        // Sleeps when no message was waiting, so a full queue is emptied at full speed.
        if (!juce::detail::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
    }
    return false;
}

int frameShown(juce::Component& component, const juce::Image& filmstrip, int numFrames)
{
    // At scale 2 the snapshot lines up with a filmstrip whose frames have twice the component's
    // size.
    const auto picture = component.createComponentSnapshot(component.getLocalBounds(), true, 2.0f);
    const int frameHeight = filmstrip.getHeight() / numFrames;

    std::vector<juce::int64> differences;
    for (int frame = 0; frame < numFrames; ++frame)
        differences.push_back(differenceOf(
            picture, filmstrip.getClippedImage({0, frame * frameHeight, filmstrip.getWidth(), frameHeight})));

    const auto closest = std::ranges::min_element(differences);
    // Some frame is always the closest, even to an empty picture, so a fully transparent snapshot
    // is told apart and gives -1.
    const bool isBlank = differenceOf(picture, {juce::Image::ARGB, picture.getWidth(), picture.getHeight(), true}) == 0;
    return isBlank ? -1 : static_cast<int>(closest - differences.begin());
}

const int& countRepaints(juce::Component& component)
{
    struct Counter : juce::CachedComponentImage
    {
        // The count is above zero after the increment and converts to true, which lets JUCE carry
        // the repaint on to the parents.
        bool invalidateAll() override { return ++count; }
        bool invalidate(const juce::Rectangle<int>&) override { return ++count; }
        void paint(juce::Graphics&) override {}
        void releaseResources() override {}

        int count = 0;
    };

    // The component owns the counter, so the returned reference is good until the component dies
    // or gets another cached image.
    auto* const counter = new Counter;
    component.setVisible(true);
    component.setCachedComponentImage(counter);
    // Showing the component and installing the image can ask for repaints themselves; those must
    // not count.
    counter->count = 0;
    return counter->count;
}

void OpenEditor::SetUp()
{
    // A failed ASSERT leaves SetUp here, before anything is deleted.
    ASSERT_NE(std::getenv("OSTREL_SANDBOX"), nullptr)
        << "these tests write settings: run them through tests/sandbox.sh";
    settingsFile.getParentDirectory().deleteRecursively();
    processor.addListener(this);
    reopen();
}

void OpenEditor::TearDown()
{
    juce::PopupMenu::dismissAllActiveMenus();
    EXPECT_TRUE(eventually([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
    // TearDown runs even after SetUp gave up. There is no editor then, and the user's own settings
    // stay untouched.
    if (editor != nullptr)
        settingsFile.getParentDirectory().deleteRecursively();
    processor.removeListener(this);
}

void OpenEditor::reopen()
{
    // The old editor has to go first; a single reset would build the new one while the old one
    // still exists.
    editor.reset();
    editor.reset(dynamic_cast<OstrelEditor*>(processor.createEditor()));
    editor->addToDesktop(juce::ComponentPeer::windowIsTemporary);
    editor->setVisible(true);
}

void OpenEditor::drag(juce::Point<int> from, juce::Point<int> to, int button)
{
    mouseTimeMs += 1000; // too long for a double click
    // Four events: hover, press, move with the button held, release. For a click both points are
    // the same.
    for (const auto& [position, buttons] : {std::pair{from, 0}, {from, button}, {to, button}, {to, 0}})
        editor->getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, position.toFloat(), buttons,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation, ++mouseTimeMs);
}

void OpenEditor::doubleClick(juce::Point<int> position)
{
    click(position);
    // Takes back the pause that drag is about to add. If the clock stood at T, the first press
    // comes at T + 1002 and the second at T + 1006, and time still never runs backwards between
    // events.
    mouseTimeMs -= 1000;
    click(position);
}
} // namespace QMA::Test
