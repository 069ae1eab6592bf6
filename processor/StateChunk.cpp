#include "processor/StateChunk.h"

#include <set>
#include <string_view>

namespace QMA
{
namespace
{
/** The chunk's text up to its last tag; empty if the header is wrong. */
std::string_view xmlTextOf(std::string_view chunk)
{
    constexpr std::string_view magic = "VC2!";
    constexpr std::size_t headerSize = magic.size() + sizeof(std::int32_t);
    if (chunk.size() <= headerSize || !chunk.starts_with(magic))
        return {};

    const auto length = static_cast<std::int32_t>(juce::ByteOrder::littleEndianInt(chunk.data() + magic.size()));
    auto text = chunk.substr(headerSize, static_cast<std::size_t>(std::max(length, 0)));
    text = text.substr(0, text.find('\0'));
    return text.substr(0, text.rfind('>') + 1); // the parser would read past the end of a cut-off escape
}

/** JUCE's parser recurses once for each level. Only a tag that doesn't end in "/>" can open one, so counting those
    bounds the depth, whatever tricks the text plays with quotes and comments.
*/
bool mayNestTooDeeply(std::string_view text)
{
    constexpr int limit = 256; // a real state has three such tags

    int count = 0;
    for (std::size_t i = 1; i < text.size(); ++i)
        count += text[i] == '>' && text[i - 1] != '/';
    return count > limit;
}

/** We never write these, and JUCE trusts them: entities that expand to markup or without end, and binary attributes
    that state their own size.
*/
bool hasUnsafeMarkup(std::string_view text)
{
    return std::ranges::any_of(std::array{"<!DOCTYPE", "&<", "base64:"},
                               [&](const char* markup) { return text.find(markup) != text.npos; });
}

bool isSafeToParse(std::string_view text)
{
    constexpr std::size_t maxSize = 65536; // a real state has some 250 bytes, and attributes cost quadratic time

    // JUCE writes ASCII only. Its parser would read malformed UTF-8 as markup that the other checks can't see.
    const bool isAscii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    return text.size() <= maxSize && isAscii && !mayNestTooDeeply(text) && !hasUnsafeMarkup(text);
}

juce::ValueTree parse(std::string_view text)
{
    return isSafeToParse(text) ? juce::ValueTree::fromXml(juce::String(text.data(), text.size())) : juce::ValueTree();
}

bool isFiniteNumber(const juce::String& text)
{
    auto position = text.getCharPointer();
    const double number = juce::CharacterFunctions::readDoubleValue(position);
    return std::isfinite(number) && position.findEndOfWhitespace().isEmpty() && text.containsAnyOf("0123456789");
}
} // namespace

juce::ValueTree readStateChunk(const void* data, int sizeInBytes)
{
    const auto size = static_cast<std::size_t>(std::max(sizeInBytes, 0));
    const auto asStored = parse(xmlTextOf({static_cast<const char*>(data), size}));
    if (!asStored.isValid())
        return {};

    // Take in only what will survive being saved: an attribute that stands twice, for one, is written as one.
    return parse(asStored.createXml()->toString(juce::XmlElement::TextFormat().singleLine()).toStdString());
}

void completeState(juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters)
{
    const juce::Identifier childType("PARAM"), id("id"), value("value");

    std::set<juce::String> unnamed; // sorted, as the parameter tree orders its own children
    for (const auto* parameter : parameters.processor.getParameters())
        if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*>(parameter))
            unnamed.insert(ranged->paramID);

    for (int i = state.getNumChildren(); --i >= 0;)
    {
        auto child = state.getChild(i);
        const auto* const parameter = parameters.getParameter(child[id].toString());
        if (parameter == nullptr)
            continue;

        if (!child.hasType(childType))
        {
            state.removeChild(i, nullptr); // the parameter tree would take it for the parameter's
            continue;
        }
        unnamed.erase(parameter->paramID);
        if (!isFiniteNumber(child[value]))
            child.setProperty(value, parameter->convertFrom0to1(parameter->getDefaultValue()), nullptr);
    }

    for (const auto& name : unnamed)
        state.appendChild({childType, {{id, name}, {value, parameters.getRawParameterValue(name)->load()}}}, nullptr);
}
} // namespace QMA
