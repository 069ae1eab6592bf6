/*
 * Builds state chunks for the tests, sound ones and ones whose stated length is wrong.
 */
#pragma once

#include <string>

namespace QMA::Test
{
inline const std::string defaultStateXml =
    R"(<?xml version="1.0" encoding="UTF-8"?> <OK><PARAM id="Gain" value="0.25"/>)"
    R"(<PARAM id="Gain Reduction" value="0.0"/><PARAM id="Mode" value="0.0"/><PARAM id="PeakRedc" value="0.0"/>)"
    R"(<PARAM id="Power" value="1.0"/><PARAM id="VULevel" value="1.0"/></OK>)";

inline std::string chunkOf(const std::string& xml, std::size_t statedLength)
{
    // The mark is followed by the length, lowest byte first, so 247 becomes F7 00 00 00. The
    // closing zero isn't part of the stated length.
    std::string chunk = "VC2!";
    for (int shift = 0; shift < 32; shift += 8)
        chunk += static_cast<char>(statedLength >> shift);
    return chunk + xml + '\0';
}

inline std::string chunkOf(const std::string& xml)
{
    return chunkOf(xml, xml.size());
}

inline std::string repeated(const std::string& text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}
} // namespace QMA::Test
