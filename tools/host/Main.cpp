// A development aid: loads the plug-in by its path and drives it as a workstation would.
#include "tests/support/Signals.h"
#include "tools/host/Effect.h"

#include <cstdio>
#include <future>
#include <iostream>
#include <map>
#include <thread>

namespace QMA::Host
{
namespace
{
using namespace std::chrono_literals;
using namespace Test;

// run() passes this to resume() and play() takes its block size from it, so the effect never gets
// a longer block than it was told.
constexpr Effect::Format format{};
// Both are indices from zero, so the program is the fifth.
constexpr int gainReductionParameter = 0, voiceProgram = 4;

void selectProgram(Effect& effect, int program)
{
    effect.setProgram(program); // the first change after loading is ignored
    effect.setProgram(program);
}

Audio play(Effect& effect, const Audio& input)
{
    // Blocks of float match the format's single precision. The effect works in place on the copies
    // that inBlocks() makes, and input stays as it was.
    return inBlocks<float>(input, format.blockSize, [&](int n, float** channels) { effect.process(n, channels); });
}

void level(Effect& effect)
{
    constexpr double hertz = 1000.0, inputDb = -6.0;
    selectProgram(effect, voiceProgram);
    const auto output = play(effect, Audio(2, sine(hertz, inputDb, format.sampleRate, 3.0)));
    // Measures only the last of the three seconds, which gives the gain time to settle. As the
    // span is one second long, a frequency in hertz is also its number of whole cycles, as
    // amplitudeAt() needs.
    const auto lastSecond = std::span(output[0]).last(static_cast<std::size_t>(format.sampleRate));

    std::printf("%s, preset \"%s\", on a 1 kHz sine:\n", effect.getText(Vst2::effGetEffectName).c_str(),
                effect.getText(Vst2::effGetProgramName).c_str());
    std::printf("  input level    %6.2f dBFS\n", inputDb);
    std::printf("  output level   %6.2f dBFS\n", decibels(amplitudeAt(lastSecond, hertz)));
    // Takes the parameter as one minus the gain: a value of 0.5 prints as 6.02 dB.
    std::printf("  gain reduction %6.2f dB\n", -decibels(1.0 - effect.getParameter(gainReductionParameter)));
}

void render(Effect& effect)
{
    // Makes 4410 samples per channel. They are printed one channel after the other, not
    // interleaved. The effect isn't resumed between presets, so what one leaves behind can reach
    // into the next.
    const auto input = programme(2, format.sampleRate, 0.1);
    for (int program = 0; program < effect.record().numPrograms; ++program)
    {
        selectProgram(effect, program);
        for (const auto& signal : play(effect, input))
            for (const double x : signal)
                std::printf("%.9f\n", x);
    }
}

void edit(Effect& effect)
{
    effect.onEdit = [](std::string_view event, int index, float value)
    {
        // This parameter is a reading, as level() uses it, and not a control that the user moves.
        if (index == gainReductionParameter)
            return;
        std::cout << event << ' ' << index;
        if (event == "set")
            std::cout << ' ' << value;
        // Flushes, so that a program reading through a pipe sees each event at once.
        std::cout << std::endl;
    };

    // Starting with "open" shows the editor before any input is read. The loop ends at "quit" or
    // when the input does; an unknown word only gets its "done" line.
    for (std::string command = "open"; std::cin && command != "quit";)
    {
        if (command == "open")
            effect.openEditor();
        else if (command == "close")
            effect.closeEditor();
        std::cout << "done " << command << std::endl;

        // Reading blocks, so it gets its own thread while this one keeps the editor alive. Until
        // the future is ready, command belongs to that thread and mustn't be touched here.
        const auto nextCommand = std::async(std::launch::async, [&] { std::cin >> command; });
        while (nextCommand.wait_for(0s) != std::future_status::ready)
        {
            play(effect, Audio(2, Signal(format.blockSize))); // silence, but the engine hears of the controls
            effect.idle(10ms);
        }
    }
}

int run(void (*action)(Effect&), const std::string& path)
{
    {
        // Destruction runs in reverse, so the effect closes while its library is still loaded, and
        // both are gone before the loop below.
        const Library library(path);
        Effect effect(library);
        effect.resume(format);
        action(effect);
    }

    // A host lives on after unloading: any window or thread that the plug-in left behind gets its chance to crash.
    for (int i = 0; action == edit && i < 50; ++i)
    {
        // Half a second in all, and only after edit().
        dispatchMessages();
        std::this_thread::sleep_for(10ms);
    }
    return 0;
}
} // namespace
} // namespace QMA::Host

int main(int argc, char** argv)
{
    using namespace QMA::Host;
    // The names are checked with contains() first, so at() below always finds its action.
    const std::map<std::string, void (*)(Effect&)> actions{{"level", level}, {"render", render}, {"edit", edit}};

    if (argc != 3 || !actions.contains(argv[1]))
    {
        std::cerr
            << "usage: test-host ACTION LIBRARY\n"
               "  level    level a sine with a factory preset and print the levels\n"
               "  render   print the samples of a test signal through every preset\n"
               "  edit     show the editor and print its gestures; reads open, close and quit from standard input\n";
        return 2;
    }

    try
    {
        return run(actions.at(argv[1]), argv[2]);
    }
    catch (const std::exception& error)
    {
        // Exit codes are 0 for success, 1 for an exception and 2 for wrong usage.
        std::cerr << "test-host: " << error.what() << '\n';
        return 1;
    }
}
