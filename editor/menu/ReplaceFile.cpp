/*
 * Writes to a temporary file first, so that the target is touched only once the new content is
 * complete.
 */
#include "editor/menu/ReplaceFile.h"

namespace QMA
{
void replaceFile(const juce::File& file, const juce::String& text)
{
    // Dropping each CR first keeps an existing CR LF from becoming CR CR LF.
    const auto bytes = text.removeCharacters("\r").replace("\n", "\r\n").toStdString();

    const juce::TemporaryFile temporary(file, juce::TemporaryFile::useHiddenFile);
    temporary.getFile().appendData(bytes.data(), bytes.size());
    if (temporary.getFile().getSize() == std::ssize(bytes))
        temporary.overwriteTargetFileWithTemporary();
}
} // namespace QMA
