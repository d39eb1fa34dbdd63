// Board codes and the grid of the day over the built data: the grid files are counted as they are, every
// file of every dictionary names its grids by codes that read back to them, and a year of days gives a year
// of different boards, the same ones each time they are asked for. Skipped when the data was not built.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "core/CGlobalVar.h"
#include "engine/headless/HeadlessApp.h"
#include "game/BoardCode.h"
#include "game/GridCatalogue.h"
#include "game/GridOfTheDay.h"

namespace {

namespace fs = std::filesystem;
using EDictionary = CGlobalVar::EDictionary;

const fs::path kResources = VORKAL_RESOURCES_DIR;

class BuiltBoardCodes : public ::testing::TestWithParam<EDictionary> {
protected:
    void SetUp() override {
        if (!fs::exists(kResources / "MANIFEST.txt"))
            GTEST_SKIP() << "no resources built in " << kResources;
    }

    engine::HeadlessServices services{kResources};
    engine::HeadlessApp app{services};
};

}  // namespace

TEST_P(BuiltBoardCodes, EveryFileNamesItsGridsByCodesThatReadBack) {
    const EDictionary dictionary = GetParam();
    const GridCatalogue catalogue = GridCatalogue::Count(dictionary);
    ASSERT_GT(catalogue.FileCount(), 0);
    EXPECT_EQ(GridCatalogue::CountGridsInFile(dictionary, catalogue.FileCount()), std::nullopt);
    int total = 0;
    for (int file = 0; file < catalogue.FileCount(); ++file) {
        const int grids = catalogue.GridsInFile(file);
        ASSERT_GT(grids, 0) << "file " << file;
        EXPECT_EQ(GridCatalogue::CountGridsInFile(dictionary, file), grids);
        total += grids;
        for (int grid : {0, grids / 2, grids - 1}) {
            const board_code::Board board{static_cast<int>(dictionary), file, grid};
            const board_code::Reading reading = board_code::Parse(board_code::Format(board));
            EXPECT_EQ(reading.refusal, board_code::Refusal::None);
            EXPECT_EQ(reading.board, board);
            EXPECT_TRUE(catalogue.Contains(reading.board.file, reading.board.grid));
        }
        EXPECT_FALSE(catalogue.Contains(file, grids));
    }
    EXPECT_EQ(catalogue.TotalGrids(), total);
}

TEST_P(BuiltBoardCodes, AYearOfGridsOfTheDayHoldsNoBoardTwice) {
    const EDictionary dictionary = GetParam();
    engine::LocalDateTime newYear;
    newYear.year = 2027;
    const int firstDay = *grid_of_the_day::DayNumber(newYear);
    const GridCatalogue catalogue = GridCatalogue::Count(dictionary);
    std::set<std::tuple<int, int>> boards;
    const int dictionaryNumber = static_cast<int>(dictionary);
    for (int day = firstDay; day < firstDay + 365; ++day) {
        const std::optional<GridCatalogue::Place> place =
            catalogue.PlaceOf(grid_of_the_day::IndexOfDay(day, dictionaryNumber, catalogue.TotalGrids()));
        ASSERT_TRUE(place);
        EXPECT_TRUE(boards.emplace(place->m_GridFile, place->m_GridNum).second) << "day " << day;
    }
    // What the main menu's button plays (it counts the files again each time): the same board, whenever
    // and wherever it is asked for with the same data and date.
    for (int day : {firstDay, firstDay + 100}) {
        const std::optional<board_code::Board> board = grid_of_the_day::BoardOfDay(dictionary, day);
        const std::optional<GridCatalogue::Place> place =
            catalogue.PlaceOf(grid_of_the_day::IndexOfDay(day, dictionaryNumber, catalogue.TotalGrids()));
        ASSERT_TRUE(board);
        EXPECT_EQ(*board, (board_code::Board{dictionaryNumber, place->m_GridFile, place->m_GridNum}));
        EXPECT_EQ(grid_of_the_day::BoardOfDay(dictionary, day), board);
    }
}

INSTANTIATE_TEST_SUITE_P(AllDictionaries, BuiltBoardCodes,
                         ::testing::Values(EDictionary::French, EDictionary::EnglishTWL,
                                           EDictionary::EnglishSOWPODS));
