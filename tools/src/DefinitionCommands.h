#pragma once
// vorkal-data define --resources DIR --dict fr|en-twl|en-sowpods WORD...
//   prints each word's short definition (the play screen's) and full definition (the dialog's), looked up
//   with the game's own code.
// vorkal-data coverage --resources DIR [--top N]
//   how many of the shipped grids' solutions have a meaning, only form lines, or nothing, by distinct word
//   and by occurrence, per dictionary; and the most frequent solutions without a meaning.

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "GameDefinitions.h"

namespace datatool {

int RunDefineCommand(const std::vector<std::string>& args, std::ostream& out);
int RunCoverageCommand(const std::vector<std::string>& args, std::ostream& out);

struct CoverageCounts {
    std::size_t counts[3] = {0, 0, 0};  // by Meaning
    std::size_t Total() const { return counts[0] + counts[1] + counts[2]; }
};

struct DictionaryCoverage {
    std::string title;
    std::size_t grids = 0;
    CoverageCounts distinct;
    CoverageCounts occurrences;
    // The most frequent solutions without a meaning: word, occurrences, what the game shows.
    struct Missing {
        std::string word;
        std::size_t occurrences;
        Meaning meaning;
    };
    std::vector<Missing> topMissing;
};

// Reads the grid files of the dictionary in `resources` and classifies every solution.
DictionaryCoverage MeasureGridCoverage(const GameDefinitions& definitions,
                                       const std::filesystem::path& resources,
                                       const DictionaryInfo& dictionary, std::size_t top);
std::string FormatCoverage(const std::vector<DictionaryCoverage>& coverage);

}  // namespace datatool
