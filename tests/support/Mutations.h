#pragma once

#include <random>
#include <string>
#include <vector>

namespace QMA::Test
{
/** Every truncation of a valid input, then mutations of it and plain noise, the same on every run. Mutations splice in
    `fragments`, the pieces of syntax most likely to upset its parser.
*/
inline std::vector<std::string> damagedVersionsOf(const std::string& valid, const std::vector<std::string>& fragments)
{
    constexpr int numMutations = 3000, numNoises = 200;
    std::mt19937 random(20240);
    const auto below = [&](std::size_t limit) { return random() % limit; };

    std::vector<std::string> versions;
    for (std::size_t length = 0; length < valid.size(); ++length)
        versions.push_back(valid.substr(0, length));

    for (int i = 0; i < numMutations; ++i)
    {
        auto& version = versions.emplace_back(valid);
        for (auto edits = 1 + below(4); edits > 0; --edits)
        {
            const auto position = below(version.size()), kind = below(4);
            if (kind == 0)
                version[position] = static_cast<char>(random());
            else if (kind == 1)
                version.resize(position);
            if (kind != 0)
                version.replace(position, below(6), fragments[below(fragments.size())]);
        }
    }

    for (int i = 0; i < numNoises; ++i)
        for (char& byte : versions.emplace_back(below(400), '\0'))
            byte = static_cast<char>(random());
    return versions;
}
} // namespace QMA::Test
