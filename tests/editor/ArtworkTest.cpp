/*
 * Checks the pictures against the geometry that the code expects of them: their sizes, the
 * direction of the meter's needle and its distance from the badge. needlePixels() cuts one frame
 * out of the needle strip and moves it into the background's coordinates, so both needle tests can
 * measure directly on the background picture.
 */
#include "editor/Resources.h"
#include "engine/VuMeter.h"
#include "resources/ProductResources.h"

#include <gtest/gtest.h>

namespace QMA::Test
{
namespace
{
// In the background picture's pixels.
const juce::Point<float> needleCorner{768, 160}, pivot{933, 399};

// Frames are 260 pixels high and stacked downwards: the strip's 26260 pixels hold frames 0 to 100,
// and frame 3 starts at 780. Half a pixel is added to give each pixel's centre.
std::vector<juce::Point<float>> needlePixels(int frame, int minimumAlpha)
{
    const auto image = productImage("VUNeedle_png").getClippedImage({0, frame * 260, 340, 260});
    const juce::Image::BitmapData data(image, juce::Image::BitmapData::readOnly);

    std::vector<juce::Point<float>> pixels;
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x)
            if (reinterpret_cast<const juce::PixelARGB*>(data.getPixelPointer(x, y))->getAlpha() >= minimumAlpha)
                pixels.push_back(needleCorner + juce::Point(x + 0.5f, y + 0.5f));
    return pixels;
}

TEST(Artwork, EveryPictureIsInItsOwnSetAtItsSize)
{
    const struct
    {
        juce::Image image;
        int width, height;
    } pictures[]{{frameworkImage("banner_png"), 342, 108},   {frameworkImage("settings_png"), 46, 108},
                 {productImage("About_png"), 1866, 508},     {productImage("Background_png"), 1866, 508},
                 {productImage("CompSwitch_png"), 100, 330}, {productImage("PowerSwitch_png"), 100, 330},
                 {productImage("KnobGain_png"), 324, 32724}, {productImage("KnobPeakReduction_png"), 324, 32724},
                 {productImage("KnobVU_png"), 198, 634},     {productImage("Power_png"), 200, 400},
                 {productImage("VUNeedle_png"), 340, 26260}};

    for (const auto& [image, width, height] : pictures)
        EXPECT_EQ(std::pair(image.getWidth(), image.getHeight()), std::pair(width, height));

    // A name from the framework's set, one in the wrong case, an empty one and a null. Size starts
    // at -1 so that the 0 must have been written by the call.
    for (const char* unknown : {"banner_png", "knobgain_png", "", static_cast<const char*>(nullptr)})
    {
        int size = -1;
        EXPECT_EQ(ProductResources::getNamedResource(unknown, size), nullptr);
        EXPECT_EQ(size, 0);
    }
    // Image's == compares the shared pixel data, not the colours, so a second decoding would fail
    // here.
    EXPECT_EQ(productImage("KnobGain_png"), productImage("KnobGain_png")) << "decoded twice";
}

TEST(Artwork, TheNeedlePointsAtTheMarkForItsValue)
{
    constexpr float longMarksRadius = 221;
    const auto background = productImage("Background_png");

    for (const double markDb : {0, -3, -5, -7, -10, -20})
    {
        const auto frame = static_cast<int>(100 * needlePosition(0.7189515744274809 * std::pow(10.0, markDb / 20)));
        // The high alpha limit leaves out the needle's soft edges.
        const auto pixels = needlePixels(frame, 200);
        const auto centre =
            std::accumulate(pixels.begin(), pixels.end(), juce::Point<float>()) / static_cast<float>(pixels.size());

        // Half a degree is about half a frame.
        const auto inkNear = [&](float degrees)
        {
            return std::ranges::any_of(
                std::array{-0.5f, 0.0f, 0.5f},
                [&](float error)
                {
                    const float angle = pivot.getAngleToPoint(centre) + juce::degreesToRadians(degrees + error);
                    const auto pixel = pivot.getPointOnCircumference(longMarksRadius, angle).toInt();
                    return background.getPixelAt(pixel.x, pixel.y).getPerceivedBrightness() < 0.5f;
                });
        };
        EXPECT_TRUE(inkNear(0)) << markDb;
        // Two degrees to either side must be light, or a broad dark area would pass for a mark.
        EXPECT_FALSE(inkNear(-2) || inkNear(2)) << markDb;
    }
}

TEST(Artwork, TheNeedleNeverCrossesTheBadge)
{
    // The badge's button is 81 pixels square at 425, 159 in the editor, so its centre is 465.5,
    // 199.5. The background is drawn at twice that scale, which makes the radius of 40.5 into 81.
    const juce::Point<float> badgeCentre{2 * 465.5f, 2 * 199.5f};
    for (int frame = 0; frame <= 100; ++frame)
        for (const auto pixel : needlePixels(frame, 1))
            ASSERT_GT(pixel.getDistanceFrom(badgeCentre), 81.0f) << frame;
}
} // namespace
} // namespace QMA::Test
