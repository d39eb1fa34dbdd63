// Every built grid, loaded by the game's own CGrid: its letters line, and each solution traceable on the
// grid as the game shows it (mirrored). Skipped when the data was not built (VORKAL_BUILD_DATA=OFF).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Board.h"
#include "GridSet.h"
#include "TextFile.h"
#include "ToolTestSupport.h"
#include "core/CGlobalVar.h"
#include "engine/headless/HeadlessApp.h"
#include "game/CGrid.h"
#include "game/StringHelper.h"

namespace {

namespace fs = std::filesystem;
using EDictionary = CGlobalVar::EDictionary;

const fs::path kResources = VORKAL_RESOURCES_DIR;

class GameReadsBuiltGrids : public ::testing::TestWithParam<EDictionary> {
protected:
    // m_Dictionary is static, so a dictionary left behind by one test would carry over to the next
    // one in the same process.
    ~GameReadsBuiltGrids() override { CGlobalVar::m_Dictionary = EDictionary::French; }

    // Must stay declared before app, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    engine::HeadlessServices services{kResources};
    engine::HeadlessApp app{services};
};

}  // namespace

TEST_P(GameReadsBuiltGrids, EveryGridLoadsWithTracableSolutions) {
    if (!fs::exists(kResources / "MANIFEST.txt")) {
        GTEST_SKIP() << "no resources built in " << kResources;
    }
    const EDictionary dictionary = GetParam();
    ASSERT_EQ(CGrid::GridFileCount(dictionary), dictionary == EDictionary::French ? 10 : 20);
    int total = 0;
    for (int file = 0; file < CGrid::GridFileCount(dictionary); ++file) {
        const std::string path = CGrid::GridFilePath(dictionary, file);
        const std::string text = datatool::ReadWholeFile(kResources / path);
        // A grid takes two lines, its letters and its solutions. This count has to agree with
        // ParseGridFile before the loop, because g also indexes entries.
        const int grids = StringHelper::StringCountLines(text) / 2;
        const auto entries = datatool::ParseGridFile(text);
        ASSERT_EQ(static_cast<std::size_t>(grids), entries.size()) << path;
        for (int g = 0; g < grids; ++g) {
            CGlobalVar* global = CGlobalVar::Instance();
            // The three forced values pin which grid LoadGridRandom takes, so the loop reaches
            // each one in turn. The mirrors are still drawn freely.
            global->SetForcedLanguageDictionary(static_cast<int>(dictionary));
            global->SetForcedGridFile(file);
            global->SetForcedGridNumInFile(g);
            CGrid grid;
            ASSERT_TRUE(grid.LoadGridRandom()) << path << " grid " << g;
            // Confirms that the forced choice was followed; otherwise the comparisons below would
            // be made against the wrong entry.
            ASSERT_EQ(grid.m_GridFile, file);
            ASSERT_EQ(grid.m_GridNumInFile, g);
            ASSERT_EQ(grid.m_Language, dictionary);
            // Undo the mirrors the grid drew to compare with the file's letters line.
            CGrid unmirrored;
            // Only the letters are copied. A flip is its own inverse, so repeating the flips that
            // were drawn restores the file's order, and as one moves rows and the other columns,
            // their order does not matter.
            unmirrored.m_Letters = grid.m_Letters;
            if (grid.m_TransformationVerticalFlip == 1) {
                unmirrored.TransformGrid_VerticalFlip();
            }
            if (grid.m_TransformationHorizontalFlip == 1) {
                unmirrored.TransformGrid_HorizontalFlip();
            }
            const auto& entry = entries[static_cast<std::size_t>(g)];
            ASSERT_EQ(std::string(unmirrored.m_Letters.begin(), unmirrored.m_Letters.end()), entry.letters)
                << path << " grid " << g;
            ASSERT_EQ(grid.m_Solutions, entry.solutions) << path << " grid " << g;
            // Taken from the mirrored grid, not from unmirrored: mirroring keeps neighbours
            // together, so the solutions must still be traceable on what the player sees.
            const std::string letters = grid.GetLettersAsString();
            for (const auto& word : grid.m_Solutions) {
                ASSERT_GE(word.size(), 3u);
                EXPECT_TRUE(grid.CheckWord(word));
                EXPECT_TRUE(tooltest::Traceable(letters, word))
                    << word << " on " << letters << " (" << path << ")";
            }
            ++total;
        }
    }
    // Catches builds whose files are present but short: 2500 grids are 250 per file on average for
    // the 10 French files, and 125 for the 20 English ones.
    EXPECT_GE(total, 2500);
}

INSTANTIATE_TEST_SUITE_P(AllDictionaries, GameReadsBuiltGrids,
                         ::testing::Values(EDictionary::French, EDictionary::EnglishTWL,
                                           EDictionary::EnglishSOWPODS),
                         [](const ::testing::TestParamInfo<EDictionary>& info) {
                             // The returned text becomes part of the test's name, where googletest
                             // accepts no spaces or punctuation. The default branch stands for
                             // SOWPODS and gives the lambda a return on every path.
                             switch (info.param) {
                                 case EDictionary::French:
                                     return std::string("French");
                                 case EDictionary::EnglishTWL:
                                     return std::string("EnglishTWL");
                                 default:
                                     return std::string("EnglishSOWPODS");
                             }
                         });
