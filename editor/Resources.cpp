#include "editor/Resources.h"

#include "resources/FrameworkResources.h"
#include "resources/ProductResources.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
namespace
{
juce::Image imageFrom(decltype(ProductResources::getNamedResource) getNamedResource, const juce::String& name)
{
    int size = 0;
    const auto* const bytes = getNamedResource(name.toRawUTF8(), size);
    return juce::ImageCache::getFromMemory(bytes, size);
}

/** Made once, since each typeface stays in JUCE's caches, and released with JUCE rather than with the library. */
struct SharedTypeface final : juce::DeletedAtShutdown
{
    // JUCE's own default is a system font that not every machine has, and without it menus are blank.
    SharedTypeface() { juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface(typeface); }
    ~SharedTypeface() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr typeface = juce::Typeface::createSystemTypefaceFor(
        FrameworkResources::source_sans_pro_otf, FrameworkResources::source_sans_pro_otfSize);

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL_INLINE(SharedTypeface)
};
} // namespace

juce::Image frameworkImage(const juce::String& name)
{
    return imageFrom(FrameworkResources::getNamedResource, name);
}

juce::Image productImage(const juce::String& name)
{
    return imageFrom(ProductResources::getNamedResource, name);
}

juce::Typeface::Ptr embeddedTypeface()
{
    return SharedTypeface::getInstance()->typeface;
}
} // namespace QMA
