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

bool isFiniteNumber(const juce::String& text)
{
    auto position = text.getCharPointer();
    const double number = juce::CharacterFunctions::readDoubleValue(position);
    return std::isfinite(number) && position.findEndOfWhitespace().isEmpty() && text.containsAnyOf("0123456789");
}
} // namespace

juce::ValueTree readStateChunk(const void* data, int sizeInBytes)
{
    const auto text = xmlTextOf({static_cast<const char*>(data), static_cast<std::size_t>(std::max(sizeInBytes, 0))});
    const auto size = static_cast<int>(text.size());

    if (text.empty() || !juce::CharPointer_UTF8::isValidString(text.data(), size) || mayNestTooDeeply(text) ||
        hasUnsafeMarkup(text))
        return {};

    // The parser lets an attribute stand twice; the first would be read, the last saved. Writing it out merges them.
    const auto asParsed = juce::ValueTree::fromXml(juce::String::fromUTF8(text.data(), size));
    return asParsed.isValid() ? juce::ValueTree::fromXml(*asParsed.createXml()) : asParsed;
}

void completeState(juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters)
{
    const juce::Identifier childType("PARAM"), id("id"), value("value");

    std::set<juce::String> unnamed; // sorted, as the parameter tree orders its own children
    for (const auto* parameter : parameters.processor.getParameters())
        if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*>(parameter))
            unnamed.insert(ranged->paramID);

    for (auto child : state)
    {
        if (const auto* parameter = parameters.getParameter(child[id].toString()))
        {
            unnamed.erase(parameter->paramID);
            if (!isFiniteNumber(child[value]))
                child.setProperty(value, parameter->convertFrom0to1(parameter->getDefaultValue()), nullptr);
        }
    }

    for (const auto& name : unnamed)
        state.appendChild({childType, {{id, name}, {value, parameters.getRawParameterValue(name)->load()}}}, nullptr);
}
} // namespace QMA
