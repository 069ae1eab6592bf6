#pragma once

#include <juce_core/juce_core.h>

namespace QMA
{
/** Makes the text, as UTF-8 with CR LF line ends, the file's whole content, or else leaves the file as it was.

    File::replaceWithText() comes close, but goes ahead with the replacement even if the disk filled up half-way.
*/
void replaceFile(const juce::File& file, const juce::String& text);
} // namespace QMA
