#pragma once
// Rolls the grids of one dictionary: boards from its dice, solved against its word list, kept when they
// pass the quality floor, every die is part of a solution, and they are new (no grid twice, a grid's
// mirrors counting as the grid itself), until every grid file is full. Same dice, words and seed, same
// grids, whatever the number of threads.

#include <cstdint>
#include <string>
#include <vector>

#include "Board.h"
#include "DiceSet.h"
#include "Lexicon.h"
#include "WordSources.h"

namespace datatool {

struct QualityFloor {
    int minWords = 0;      // solutions of 3 letters or more
    int minLongWords = 0;  // of them, words of at least longLength letters
    int longLength = 5;
    bool everyDieUsed = false;  // every die part of at least one solution
};

struct GridSetSpec {
    std::string folder;  // "grids-fr", ...
    int fileCount = 0;
    int gridsPerFile = 0;
    std::uint64_t seed = 0;
    QualityFloor floor;
};

struct Grid {
    Board letters{};
    std::vector<std::uint32_t> words;  // the lexicon's word indices, ascending (alphabetical)
    int maxScore = 0;
};

struct GridSet {
    std::vector<Grid> grids;  // fileCount * gridsPerFile, file by file
    std::uint64_t rolled = 0;
    std::uint64_t rejectedWeak = 0;
    std::uint64_t rejectedRepeat = 0;
    std::uint64_t rejectedDeadDie = 0;  // a die that no solution uses
};

// Throws DataError if the floor keeps rejecting (a word list too small for it).
GridSet RollGridSet(const GridSetSpec& plan, const DiceSet& dice, const Lexicon& lexicon, int threads);

// The text of grid file `file`: per grid a letters line and a solutions line, each ended by LF.
std::string FormatGridFile(const GridSet& set, const GridSetSpec& plan, int file, const Lexicon& lexicon);

// What the game's grid files hold for one grid, read back: for tests and checks.
struct GridFileEntry {
    std::string letters;
    std::vector<std::string> solutions;
};
std::vector<GridFileEntry> ParseGridFile(const std::string& text);

}  // namespace datatool
