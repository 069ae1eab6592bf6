#include "processor/StateChunk.h"

#include <set>
#include <string_view>

namespace QMA
{
namespace
{
constexpr char childType[] = "PARAM", id[] = "id", value[] = "value";

/** The chunk's text; empty if the header is wrong. */
std::string_view xmlTextOf(std::string_view chunk)
{
    constexpr std::string_view magic = "VC2!";
    constexpr std::size_t headerSize = magic.size() + sizeof(std::int32_t);
    if (chunk.size() <= headerSize || !chunk.starts_with(magic))
        return {};

    const auto length = static_cast<std::int32_t>(juce::ByteOrder::littleEndianInt(chunk.data() + magic.size()));
    const auto text = chunk.substr(headerSize, static_cast<std::size_t>(std::max(length, 0)));
    return text.substr(0, text.find('\0'));
}

/** We never write these, and JUCE trusts them: entities that expand without end, and binary attributes that state
    their own size.
*/
bool hasUnsafeMarkup(std::string_view text)
{
    return text.find("<!DOCTYPE") != text.npos || text.find("base64:") != text.npos;
}

/** The parser itself limits the depth (see platform/patches). */
juce::ValueTree parse(std::string_view text)
{
    constexpr int maxSize = 65536; // a real state has some 250 bytes, and attributes cost quadratic time

    const auto size = static_cast<int>(text.size());
    if (size > maxSize || !juce::CharPointer_UTF8::isValidString(text.data(), size) || hasUnsafeMarkup(text))
        return {};

    juce::XmlDocument document(juce::String::createStringFromData(text.data(), size));
    const auto xml = document.getDocumentElement(); // carries on after some errors
    return xml != nullptr && document.getLastParseError().isEmpty() ? juce::ValueTree::fromXml(*xml)
                                                                    : juce::ValueTree();
}

juce::ValueTree savedAndRead(const juce::ValueTree& state)
{
    return parse(state.toXmlString(juce::XmlElement::TextFormat().singleLine()).toStdString());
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

    // Take in only what will survive being saved: an attribute that stands twice, for one, is written as one.
    return savedAndRead(parse(xmlTextOf({static_cast<const char*>(data), size})));
}

void completeState(juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters)
{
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

bool staysRestorable(const juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters)
{
    constexpr int longestValue = 24; // characters; no float is written with more

    const auto atItsLongest = state.createCopy();
    for (auto child : atItsLongest)
        if (parameters.getParameter(child[id].toString()) != nullptr)
            child.setProperty(value, child[value].toString().paddedLeft('0', longestValue), nullptr);
    return savedAndRead(atItsLongest).isValid();
}
} // namespace QMA
