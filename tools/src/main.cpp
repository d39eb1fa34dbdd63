// vorkal-data: builds the game's data files and solves boards.

#include <iostream>
#include <string>
#include <vector>

#include "BuildCommand.h"
#include "DataError.h"
#include "DefinitionCommands.h"
#include "RollCommand.h"
#include "SolveCommand.h"

namespace {

constexpr const char* kUsage =
    "usage: vorkal-data build [--out DIR] [--twl FILE] [--seed N] [--threads N] [--tools DIR] "
    "[--grids-per-file N]\n"
    "       vorkal-data solve --dict FILE [--min-length N] [--threads N] [--bench]   (boards on stdin)\n"
    "       vorkal-data roll [--dice en|fr] [--count N] [--seed N]\n"
    "       vorkal-data define --resources DIR --dict fr|en-twl|en-sowpods WORD...\n"
    "       vorkal-data coverage --resources DIR [--top N]\n";

}  // namespace

int main(int argc, char** argv) {
    // Must run before any standard stream is used. It drops the syncing with C stdio, so C and C++
    // output on the same stream may no longer keep their order.
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        std::cerr << kUsage;
        // Status 2 means the command line named no known command; 1 means a command threw.
        // Otherwise the command's own result is the exit status.
        return 2;
    }
    const std::string command = argv[1];
    // The check above guarantees argv + 2 is not past the end; with a command and nothing after
    // it, args is empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "build") {
            // Progress lines interleave with the output of the steps it runs, so they go out at once.
            std::cout << std::unitbuf;
            return datatool::RunBuildCommand(args, std::cout);
        }
        if (command == "solve") {
            // Solve alone reads standard input, and it also gets the error stream, apart from its
            // results.
            return datatool::RunSolveCommand(args, std::cin, std::cout, std::cerr);
        }
        if (command == "define") {
            return datatool::RunDefineCommand(args, std::cout);
        }
        if (command == "coverage") {
            return datatool::RunCoverageCommand(args, std::cout);
        }
        if (command == "roll") {
            return datatool::RunRollCommand(args, std::cout);
        }
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "vorkal-data: error: " << error.what() << '\n';
        return 1;
    }
}
