/*
 * Tests what a finished game does to the stored totals and to the ten top game slots.
 * UpdateAtTimeOver takes the game, adds to the totals and returns the slot it wrote, or -1 when
 * the game took none. The tests prepare the slots as text records through FillSlots and read them
 * back through ReadTopTen, so both directions of the text form are used. ChooseSlot, which holds
 * the rules for picking a slot, is also tested alone on slots in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CGameRecords.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessServices.h"

namespace {

constexpr const char* kLetters = "ABCDEFGHIJKLMNOP";

class GameRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Install();
        services.clock.now = {2026, 12, 23, 14, 5, 9};
    }

    // The fields after score and words end up in the record as grid file 3, grid number 17,
    // language 1, the letters and a game length of 240.
    static CGameRecords::FinishedGame Game(int score, int words = 4) {
        return {score, words, 3, 17, 1, kLetters, 240};
    }

    // Fills slot i with a game of scores[i] (0 leaves it free).
    static void FillSlots(const std::vector<int>& scores) {
        for (int slot = 0; slot < static_cast<int>(scores.size()); ++slot) {
            if (scores[slot] == 0)
                continue;
            CHighScore record;
            // The slot number doubles as the grid number. Writing the record straight to the store
            // leaves the totals at zero.
            record.Set(0, slot, 0, kLetters, scores[slot], 1, 180, 0, 3, 0);
            settings::WriteTopGame(slot, record.GetString());
        }
    }

    static std::vector<int> SlotScores() {
        std::vector<int> scores;
        // A free or unreadable slot yields a score of 0, so the result has ten entries however few
        // games are stored.
        for (const CHighScore& record : CGameRecords::ReadTopTen())
            scores.push_back(record.m_Score);
        return scores;
    }

    engine::HeadlessServices services;
};

TEST_F(GameRecordsTest, GameWithoutScoreChangesNothing) {
    FillSlots({10, 20});
    // Eight slots are free, yet a score of 0 takes none of them: 0 is the mark of a free slot.
    EXPECT_EQ(CGameRecords::UpdateAtTimeOver(Game(0, 0)), -1);
    EXPECT_EQ(settings::Read(settings::kTotalGamesPlayed), 0);
    EXPECT_EQ(settings::Read(settings::kTotalWordsFound), 0);
    EXPECT_EQ(settings::Read(settings::kTotalPointsScored), 0);
    EXPECT_EQ(SlotScores(), (std::vector<int>{10, 20, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GameRecordsTest, TotalsCountEveryGameThatScored) {
    CGameRecords::UpdateAtTimeOver(Game(12, 7));
    CGameRecords::UpdateAtTimeOver(Game(0, 0));
    CGameRecords::UpdateAtTimeOver(Game(30, 11));
    // The middle game scored nothing and is left out: 2 games, 7 + 11 = 18 words, 12 + 30 = 42
    // points.
    EXPECT_EQ(settings::Read(settings::kTotalGamesPlayed), 2);
    EXPECT_EQ(settings::Read(settings::kTotalWordsFound), 18);
    EXPECT_EQ(settings::Read(settings::kTotalPointsScored), 42);
}

TEST_F(GameRecordsTest, TotalsStopAtTheLargestIntegerOfADamagedStore) {
    settings::Write(settings::kTotalPointsScored, 2147483600);
    // 2147483600 + 100 would pass the largest 32-bit integer, so the total stays at 2147483647
    // instead of wrapping to a negative number.
    CGameRecords::AddToTotals(100, 1);
    EXPECT_EQ(settings::Read(settings::kTotalPointsScored), 2147483647);
}

TEST_F(GameRecordsTest, SlotsFillFromZeroWhateverTheScores) {
    EXPECT_EQ(CGameRecords::UpdateAtTimeOver(Game(50)), 0);
    // Slots are not kept in order of score: the 5 goes after the 50 because slot 1 is the next
    // free one, and a better game later would not move either.
    EXPECT_EQ(CGameRecords::UpdateAtTimeOver(Game(5)), 1);
    EXPECT_EQ(SlotScores(), (std::vector<int>{50, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GameRecordsTest, RecordHoldsTheGridTheFiguresTheSettingsAndNow) {
    settings::Write(settings::kLettersOrientation, 1);
    settings::Write(settings::kWordLengthMin, 4);
    ASSERT_EQ(CGameRecords::UpdateAtTimeOver(Game(21, 9)), 0);
    // Orientation 1 and minimum length 4 come from the settings just written. The last field is
    // the time in seconds since midnight: 14 * 3600 + 5 * 60 + 9 = 50709.
    EXPECT_EQ(settings::ReadTopGame(0), "3;17;1;ABCDEFGHIJKLMNOP;21;9;23/12/2026;240;1;4;0;0;50709");
}

TEST_F(GameRecordsTest, FullTableReplacesTheWeakestOnlyForAHigherScore) {
    FillSlots({40, 35, 60, 70, 20, 90, 55, 80, 45, 65});
    // The lowest score is the 20 in slot 4. Equalling it is not enough, but 21 replaces it in
    // place and the other nine stay put.
    EXPECT_EQ(CGameRecords::UpdateAtTimeOver(Game(20)), -1);
    EXPECT_EQ(SlotScores()[4], 20);
    EXPECT_EQ(CGameRecords::UpdateAtTimeOver(Game(21)), 4);
    EXPECT_EQ(SlotScores(), (std::vector<int>{40, 35, 60, 70, 21, 90, 55, 80, 45, 65}));
    // The totals grow even when the game does not rank.
    EXPECT_EQ(settings::Read(settings::kTotalGamesPlayed), 2);
}

TEST(GameRecordsChooseSlotTest, ChoosesBySlotRules) {
    struct Case {
        const char* what;
        std::vector<int> scores;
        int newScore;
        int slot;
    };
    const Case cases[] = {
        {"empty table", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
        {"first free slot", {9, 8, 0, 7, 0, 0, 0, 0, 0, 0}, 1, 2},
        {"free slot even for a lower score", {40, 35, 60, 70, 20, 90, 0, 80, 45, 65}, 1, 6},
        {"tie for lowest: first of them", {40, 35, 60, 70, 20, 90, 55, 20, 45, 65}, 30, 4},
        {"equal to the lowest: none", {40, 35, 60, 70, 20, 90, 55, 20, 45, 65}, 20, -1},
        {"all equal, higher", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 6, 0},
        {"lowest in the last slot", {9, 9, 9, 9, 9, 9, 9, 9, 9, 3}, 4, 9},
        {"negative score is the lowest, not free", {9, 9, 9, -2, 9, 9, 9, 9, 9, 9}, 1, 3},
    };
    for (const Case& c : cases) {
        CGameRecords::TopTen slots;
        // The lists above must hold kTopGameSlots scores, as they are indexed without a check.
        for (int i = 0; i < settings::kTopGameSlots; ++i)
            slots[i].m_Score = c.scores[i];
        EXPECT_EQ(CGameRecords::ChooseSlot(slots, c.newScore), c.slot) << c.what;
    }
}

TEST_F(GameRecordsTest, UnreadableSlotIsFree) {
    FillSlots({40, 35, 60, 70, 20, 90, 55, 80, 45, 65});
    settings::WriteTopGame(6, "not a record");
    // Slot 6 held 55, but its text no longer parses and reads as score 0. That makes it free, so
    // even a score of 1 takes it, well below the lowest readable score of 20.
    EXPECT_EQ(CGameRecords::UpdateAtTimeOver(Game(1)), 6);
    EXPECT_EQ(SlotScores()[6], 1);
}

}  // namespace
