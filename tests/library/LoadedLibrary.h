#pragma once

#include "tests/support/Signals.h"
#include "tools/host/Effect.h"

#include <gtest/gtest.h>

namespace QMA::Test
{
/** The library under test, from the command line. */
inline std::string libraryPath;

/** As the host numbers them. */
enum HostParameter
{
    gainReduction,
    power,
    gain,
    peakReduction,
    mode,
    vuLevel,
    numHostParameters
};

/** The library as it ships, loaded, with one effect open. */
struct LoadedLibrary : testing::Test
{
    template <typename Sample = float>
    static Audio play(Host::Effect& target, const Audio& input, int blockSize = 512)
    {
        return inBlocks<Sample>(input, blockSize, [&](int n, Sample** channels) { target.process(n, channels); });
    }

    Host::Library library{libraryPath};
    Host::Effect effect{library};
};
} // namespace QMA::Test
