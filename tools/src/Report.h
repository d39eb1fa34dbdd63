#pragma once
// REPORT.md: what a build made, in figures — words per list, grids per dictionary with the spread of
// their solution counts and best scores, and how many words have a definition.

#include <cstdint>
#include <string>
#include <vector>

#include "DefinitionCoverage.h"
#include "DiceSet.h"
#include "Distribution.h"
#include "GridSet.h"

namespace datatool {

struct ListSummary {
    std::string name;      // "French", ...
    std::string resource;  // path under the resources folder, or "" for a list used for grids only
    std::string source;
    std::size_t words = 0;
    DefinitionCoverage definitions;
};

struct GridSummary {
    std::string dictionary;
    std::string dice;  // the faces, die by die
    GridSetSpec plan;
    std::size_t grids = 0;
    std::uint64_t rolled = 0, rejectedWeak = 0, rejectedRepeat = 0, rejectedDeadDie = 0;
    Distribution solutions;
    Distribution maxScores;
};

struct BuildSummary {
    std::uint64_t seed = 0;
    std::vector<ListSummary> lists;
    std::vector<GridSummary> grids;
    std::vector<std::string> skippedSteps;
};

GridSummary SummariseGrids(const std::string& dictionary, const DiceSet& dice, const GridSetSpec& plan,
                           const GridSet& set);
std::string FormatReport(const BuildSummary& summary);

}  // namespace datatool
