/*
 * Reads the arguments from left to right into a CommandLine, and holds the usage text. The first
 * bad argument ends the pass: the reason goes into `error` and nothing is returned, so the caller
 * never gets half-read options. Rules between options are checked once the whole line is read. A
 * repeated option overwrites its earlier value.
 */
#include "CommandLine.h"

#include <charconv>

namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves `end` on the x and fails. An empty text, a leading space or plus sign, and a number
// too large for T fail too, as does a minus sign when T is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the next argument as it stands, even one that looks like an option: "--script
        // --timing" sets the script to "--timing". Moving `i` on keeps the loop from reading the
        // value as an option; `option` still refers to the name.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (option == "--headless") {
            line.headless = true;
        } else if (option == "--timing") {
            line.timing = true;
        } else if (option == "--verbose") {
            line.verbose = true;
        } else if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--script") {
            if (!value(line.script))
                return std::nullopt;
        } else if (option == "--scene") {
            if (!value(line.scene))
                return std::nullopt;
        } else if (option == "--resources") {
            if (!value(line.resources))
                return std::nullopt;
        } else if (option == "--store") {
            if (!value(line.store))
                return std::nullopt;
        } else if (option == "--lang") {
            if (!value(line.language))
                return std::nullopt;
            if (line.language != "en" && line.language != "fr") {
                error = "--lang takes en or fr";
                return std::nullopt;
            }
        } else if (option == "--seed") {
            // Parsed into a local, so that line.seed stays unset without the option and a seed of
            // 0 still counts as given.
            std::uint32_t seed = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseNumber(text, seed)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (option == "--frames") {
            if (!value(text))
                return std::nullopt;
            // `frames` is signed, so "-5" parses and has to be refused separately.
            if (!ParseNumber(text, line.frames) || line.frames < 0) {
                error = "--frames takes a count";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    // Checked after the loop so that --script may come before or after --headless.
    if (line.headless && line.script.empty() && !line.help) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return line;
}

std::string UsageText() {
    return "Usage: vorkal [options]\n"
           "  --scene NAME      start on this scene (default: the main menu, or the play scene\n"
           "                    \"boardgame\")\n"
           "  --script FILE     play the script and exit with its result: 0 when every command ran, 1 when\n"
           "                    one failed, 2 when it cannot be played (missing, a folder, no command)\n"
           "  --headless        no window: run the script on the headless backend\n"
           "  --resources DIR   the game's data folder (default: the build's, else\n"
           "                    ../share/vorkal/resources or resources/ beside the program)\n"
           "  --store FILE      the settings file (default: settings.db in the user's data folder)\n"
           "  --lang en|fr      the device language (default: the system's preferred language)\n"
           "  --seed N          random seed, for repeatable grids\n"
           "  --frames N        stop after N frames\n"
           "  --timing          print the start-up time and the CPU time per frame at the end\n"
           "  --verbose         also log information lines (the grid chosen, the language, ...)\n"
           "  --help            print this list\n";
}
