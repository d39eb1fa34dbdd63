#pragma once
// The desktop game's command line:
//   vorkal [--headless] [--script FILE] [--scene NAME] [--resources DIR] [--store FILE] [--lang en|fr]
//          [--seed N] [--frames N] [--timing] [--verbose] [--help]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    std::string script;
    std::string scene;
    std::string resources;
    std::string store;
    std::string language;
    std::optional<std::uint32_t> seed;
    // Stops an interactive run after this many frames (0 = until the window is closed).
    std::int64_t frames = 0;
    // Prints the start-up time and frame-time figures when the run ends.
    bool timing = false;
    // Information lines go to the log too (a normal start shows warnings and errors only).
    bool verbose = false;
    bool help = false;
};

// The options, or nothing with the reason in `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// What --help prints; the README's list of options is the same text.
std::string UsageText();
