// The resources the build made (build/<preset>/resources) against the word lists: every solution a word of
// its list, in order, no grid twice. (GameReadsBuiltGridsTest loads them with the game's CGrid.) Skipped
// when the data was not built (VORKAL_BUILD_DATA=OFF).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "Board.h"
#include "GridSet.h"
#include "TextFile.h"
#include "WordSources.h"

using namespace datatool;
namespace fs = std::filesystem;

namespace {

// Checks the finished files on disk without running the builder. One test parses each dictionary's
// grid files and looks up their solutions in a word list loaded by ReadList; the other parses the
// lists, formats them again to compare bytes, and takes the total size from the manifest. Both ask
// Built first and skip when there is no manifest.
const fs::path kResources = VORKAL_RESOURCES_DIR;

// The manifest stands for the whole build, since a build with a failed step leaves none.
bool Built() {
    return fs::exists(kResources / "MANIFEST.txt");
}

WordList ReadList(const fs::path& path) {
    std::size_t skipped = 0;
    WordList words = ParseUserWordList(ReadWholeFile(path), skipped);
    EXPECT_EQ(skipped, 0u) << path;
    return words;
}

struct Dictionary {
    const char* folder;
    int files;
    const char* wordList;
};

}  // namespace

TEST(BuiltResources, EveryGridFileHoldsTheSameNumberOfSoundNewGrids) {
    if (!Built()) {
        GTEST_SKIP() << "no resources built in " << kResources;
    }
    // The TWL grids are held against the SOWPODS list too: the build writes no TWL list of its
    // own, so each TWL solution must also be a SOWPODS word.
    const Dictionary dictionaries[] = {
        {"grids-fr", 10, "dic-fr-full/ods8"},
        {"grids-en-twl", 20, "dic-en-full/sowpods"},
        {"grids-en-sowpods", 20, "dic-en-full/sowpods"},
    };
    std::size_t gridsPerFile = 0;
    for (const auto& dictionary : dictionaries) {
        const WordList words = ReadList(kResources / dictionary.wordList);
        // One set per dictionary, so two dictionaries may share a grid. It holds canonical forms,
        // so boards that differ in letters as written but reduce to the same form count as
        // repeats.
        std::set<Board> seen;
        for (int file = 0; file < dictionary.files; ++file) {
            const fs::path path = kResources / dictionary.folder / ("allgrids_" + std::to_string(file));
            ASSERT_TRUE(fs::exists(path)) << path;
            const std::string text = ReadWholeFile(path);
            ASSERT_FALSE(text.empty()) << path;
            EXPECT_EQ(text.back(), '\n') << path;
            const auto grids = ParseGridFile(text);
            // Zero means not set yet: the first file's count becomes the measure for the later
            // files of all three dictionaries.
            if (gridsPerFile == 0) {
                gridsPerFile = grids.size();
            }
            EXPECT_EQ(grids.size(), gridsPerFile) << path;
            for (const auto& grid : grids) {
                const auto board = ParseBoard(grid.letters);
                ASSERT_TRUE(board && grid.letters.size() == 16) << path << ": " << grid.letters;
                EXPECT_TRUE(seen.insert(CanonicalForm(*board)).second) << "repeated grid " << grid.letters;
                for (std::size_t w = 0; w < grid.solutions.size(); ++w) {
                    const std::string& word = grid.solutions[w];
                    ASSERT_GE(word.size(), 3u) << path << ": " << grid.letters;
                    // Strictly less, so a word listed twice fails as well as one out of order.
                    EXPECT_TRUE(w == 0 || grid.solutions[w - 1] < word)
                        << word << " out of order in " << path;
                    EXPECT_TRUE(std::binary_search(words.begin(), words.end(), word))
                        << word << " not in the list";
                }
            }
        }
        EXPECT_GE(seen.size(), 2500u) << dictionary.folder;
    }
}

TEST(BuiltResources, WordListsAndManifestAreInOrder) {
    if (!Built()) {
        GTEST_SKIP() << "no resources built in " << kResources;
    }
    for (const char* list : {"dic-fr-full/ods8", "dic-en-full/sowpods"}) {
        const std::string text = ReadWholeFile(kResources / list);
        EXPECT_EQ(FormatWordList(ReadList(kResources / list)), text)
            << list << " is not sorted, unique and LF-ended";
    }
    EXPECT_EQ(ReadList(kResources / "dic-en-full/sowpods").size(), 267751u);
    // Everything the game ships stays under 80 MB (the definitions' meanings take most of it).
    const std::string manifest = ReadWholeFile(kResources / "MANIFEST.txt");
    // The leading newline ties the match to the start of a line. The mark is 7 characters long, so
    // at + 7 is the first digit, and stoull stops at the line's end.
    const auto at = manifest.find("\nbytes ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(std::stoull(manifest.substr(at + 7)), 80'000'000ull);
}
