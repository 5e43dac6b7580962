/*
 * Reads the command line into JourneyOptions, plays that one journey and turns the outcome into
 * the exit code. Play's true gives 0 and its false gives 1; a std::exception thrown on the way is
 * printed to stderr and gives 1 too.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Log.h"
#include "tests/driver/Journey.h"

int main(int argc, char** argv) {
    JourneyOptions options;
    // Starts from the defaults in options, so that leaving out --size writes the same width and
    // height back below. With 800x600, the delimiter splits the text into 800 and 600.
    std::vector<int> size{options.width, options.height};
    bool verbose = false;

    CLI::App line("Plays a journey through the game; see docs/journeys.md.");
    line.add_option("file", options.file, "The journey")->required();
    line.add_option("--size", size, "The device, as WxH")->delimiter('x')->expected(2)->check(CLI::PositiveNumber);
    line.add_option("--language", options.language, "The game's language");
    line.add_option("--seed", options.seed, "Seeds every random choice");
    line.add_option("--shots", options.shots, "Saves each shot in this folder");
    line.add_option("--server", options.server, "Plays against this server");
    line.add_option("--monkey", options.monkeySteps, "Follows the script with this many random touches");
    line.add_flag("--lossy", options.lossy, "Loses one reply in ten during the monkey's touches");
    line.add_flag("--spoiled", options.spoiled, "Spoils one reply in five during the monkey's touches");
    line.add_flag("--stay", options.stay, "Plays in a window, and then hands over");
    line.add_flag("--verbose", verbose, "Prints each step and the game's log");
    // The macro returns from main on a bad argument and after --help, so nothing below runs then.
    CLI11_PARSE(line, argc, argv);
    options.width = size[0];
    options.height = size[1];

    Log::SetPrintedLevel(verbose ? Log::Level::Info : Log::Level::Error);
    try {
        return Journey(options).Play() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
