// The previous games of the statistics page: their order, the settings-and-date text of a card, which
// cards can be replayed, and the mini grid showing a game as it was played.

#include "menus/CPreviousGamesGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CStringManager.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/ui/RectTransform.h"
#include "game/CCanvasGridUI.h"
#include "scenes/SceneRegistry.h"

namespace {

using PreviousGames = CPreviousGamesGrid::PreviousGames;

// A record's text with the fields the tests vary.
std::string RecordText(int score, int gameLength = 180, int orientation = 0,
                       const std::string& head = "4;0;0") {
    // The head supplies the first three fields: grid file, number in the file and dictionary. The
    // letters come fourth, the score fifth, the game length eighth and the orientation ninth, so a
    // replacement head must also hold exactly two semicolons or the later fields shift.
    return head + ";CHATROSELUNEMIDI;" + std::to_string(score) + ";3;23/12/2026;" +
           std::to_string(gameLength) + ";" + std::to_string(orientation) + ";3;0;0;43200";
}

class PreviousGamesTest : public testing::Test {
protected:
    // Declared before the app, which is built on these services and must be destroyed before them.
    engine::HeadlessServices services{std::string(VORKAL_TEST_FIXTURES) + "/play"};
    engine::HeadlessApp app{services};
};

TEST_F(PreviousGamesTest, SortPutsTheBestFirstByExchanges) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        // The slots in the order shown, best first, then the rest.
        std::vector<int> slots;
    };
    // Ties show that the sort works by exchanges and is not stable. With scores 10, 10, 20 the
    // game in slot 2 changes places with the one in slot 0, which lands behind slot 1, giving 2,
    // 1, 0; a stable sort would give 2, 0, 1. With 10, 20, 10 the exchange involves neighbours
    // only, so slot 0 stays ahead of slot 2.
    const Case cases[] = {
        {"slots out of order, one free", {40, 95, 0, 60}, {1, 3, 0, 2, 4, 5, 6, 7, 8, 9}},
        {"equal scores keep their order when nothing passes between them", {10, 20, 10}, {1, 0, 2}},
        {"an exchange with a better game reorders equal scores", {10, 10, 20}, {2, 1, 0}},
        {"a full table", {5, 9, 1, 7, 3, 8, 2, 6, 4, 10}, {9, 1, 5, 3, 7, 0, 8, 4, 6, 2}},
        {"no game", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        PreviousGames games;
        for (int slot = 0; slot < settings::kTopGameSlots; ++slot) {
            const std::size_t i = static_cast<std::size_t>(slot);
            // The whole table is filled, with empty text beyond the scores of the case. FromText
            // records the slot number in the game, which is what lets the new order be read back
            // after the sort.
            games[i] = CPreviousGamesGrid::FromText(slot, i < c.scores.size() ? RecordText(c.scores[i]) : "");
        }
        CPreviousGamesGrid::SortByScore(games);
        std::vector<int> slots;
        // Only as many places as the case lists are compared, so the two tie cases look at the
        // first three and leave the empty slots after them unchecked.
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            slots.push_back(games[i].m_Slot);
        EXPECT_EQ(slots, c.slots) << c.name;
    }
}

TEST_F(PreviousGamesTest, GameLengthTextInBothLanguages) {
    struct Case {
        CStringManager::Lng language;
        int gameLength;
        int wordLengthMin;
        int time;
        const char* expected;
    };
    using Lng = CStringManager::Lng;
    // Lengths of 60, 180 and 600 s show as whole minutes, while 0, 90 and 660 s all show as "0
    // minute". The time is in seconds since midnight: 9 * 3600 + 7 * 60 + 30 gives 9:7, with the
    // seconds dropped and no zero padding. A time of exactly 0 leaves the clock out, whereas 59 s
    // still shows 0:0.
    const Case cases[] = {
        {Lng::English, 180, 4, 9 * 3600 + 7 * 60 + 30, "3 minutes\n4 letters and more\n23/12/2026 - 9:7"},
        {Lng::French, 180, 4, 9 * 3600 + 7 * 60 + 30, "3 minutes\n4 lettres et plus\n23/12/2026 - 9:7"},
        {Lng::English, 90, 3, 0, "0 minute\n3 letters and more\n23/12/2026"},
        {Lng::French, 90, 3, 0, "0 minute\n3 lettres et plus\n23/12/2026"},
        {Lng::English, 60, 5, 14 * 3600 + 5 * 60, "1 minute\n5 letters and more\n23/12/2026 - 14:5"},
        {Lng::English, 600, 3, 59, "10 minutes\n3 letters and more\n23/12/2026 - 0:0"},
        {Lng::English, 660, 3, 0, "0 minute\n3 letters and more\n23/12/2026"},
        {Lng::French, 0, 3, 23 * 3600 + 59 * 60 + 59, "0 minute\n3 lettres et plus\n23/12/2026 - 23:59"},
    };
    for (const Case& c : cases) {
        // The language is shared by the process and the text is built from it, so it is set before
        // each record is turned into text.
        CStringManager::Instance()->SetLanguage(c.language);
        CHighScore record;
        record.m_GameLength = c.gameLength;
        record.m_WordLengthMin = c.wordLengthMin;
        record.m_Date = "23/12/2026";
        record.m_Time = c.time;
        EXPECT_EQ(CPreviousGamesGrid::GameLengthText(record), c.expected)
            << c.gameLength << " s at " << c.time << " s";
    }
}

TEST_F(PreviousGamesTest, OnlyAGridOfAKnownFileNumberAndDictionaryCanBeReplayed) {
    struct Case {
        const char* head;
        bool replay;
    };
    // A replay needs a file and a number of at least 0 and a dictionary from 0 to 2. A dictionary
    // field that is empty, not a number, or a number with trailing characters such as "1x" also
    // rules the replay out.
    const Case cases[] = {
        {"4;0;0", true},  {"0;12;1", true},  {"3;7;2", true}, {"-1;0;0", false}, {"4;-1;1", false},
        {"4;0;3", false}, {"4;0;-1", false}, {"4;0;", false}, {"4;0;x", false},  {"4;0;1x", false},
    };
    for (const Case& c : cases) {
        const CPreviousGamesGrid::PreviousGame game =
            CPreviousGamesGrid::FromText(0, RecordText(10, 180, 0, c.head));
        // The score is checked first, so that a refusal is known to come from the head and not
        // from a record that could not be read at all.
        ASSERT_EQ(game.m_Record.m_Score, 10) << c.head;
        EXPECT_EQ(CPreviousGamesGrid::CanReplay(game), c.replay) << c.head;
    }
}

// The page itself, to see the mini grids as the page builds them.
class StatisticsPageTest : public PreviousGamesTest {
protected:
    // The base class has already built the app, so its engine can take the application's own
    // scenes here.
    StatisticsPageTest() { scenes::RegisterAll(app.engine()); }

    // The grid of the card of that rank, once laid out.
    CCanvasGridUI& GridOfCard(int rank) {
        // Ranks count from 1, as the names of the cards do, whereas the stored slots count from 0.
        engine::GameObject* grid = engine::FindObject("PreviousGame_" + std::to_string(rank));
        EXPECT_NE(grid, nullptr) << "card " << rank;
        grid = grid ? grid->Find("CanvasMiniGrid") : nullptr;
        EXPECT_NE(grid, nullptr);
        return *grid->GetComponent<CCanvasGridUI>();
    }
};

TEST_F(StatisticsPageTest, MiniGridsShowTheLettersAsTheGameWasPlayedWhateverTheSetting) {
    // One record has orientation 0 and the other 1, so under either setting one of the two games
    // disagrees with it. That shows that the orientation of the record decides, not the current
    // setting.
    for (const int setting : {0, 1}) {
        settings::Write(settings::kLettersOrientation, setting);
        // The upright game scores best, so it is the first card.
        settings::WriteTopGame(0, RecordText(50, 180, 0));
        settings::WriteTopGame(1, RecordText(20, 180, 1));
        // Both records are in the store before the load, so the page finds them when it builds its
        // cards.
        ASSERT_TRUE(app.engine().LoadSceneNow("Statistics"));
        app.RunFrames(3);

        const CCanvasGridUI& upright = GridOfCard(1);
        EXPECT_TRUE(upright.m_InitReady);
        EXPECT_FALSE(upright.m_RotateDices) << "setting " << setting;
        for (const CCell& cell : upright.m_CellsArray) {
            EXPECT_EQ(cell.m_Angle, 0) << "setting " << setting;
            EXPECT_EQ(cell.m_Die->rectTransform().localRotationZ, 0.0f);
        }
        EXPECT_EQ(std::string(1, upright.m_CellsArray[0].m_Letter) + upright.m_CellsArray[15].m_Letter, "CI");

        const CCanvasGridUI& turned = GridOfCard(2);
        EXPECT_TRUE(turned.m_RotateDices) << "setting " << setting;
        // One turned die is enough, since the test does not fix which dice turn or by how much.
        EXPECT_TRUE(std::any_of(turned.m_CellsArray.begin(), turned.m_CellsArray.end(),
                                [](const CCell& cell) { return cell.m_Angle != 0; }))
            << "setting " << setting;
    }
}

TEST_F(StatisticsPageTest, OnlyGamesThatScoredGetACard) {
    // Five slots are written, but only slots 4 and 9, with scores 3 and 7, hold a score above
    // zero. Unreadable text, a score of 0 and a negative score give no card.
    settings::WriteTopGame(1, "not a record");
    settings::WriteTopGame(2, RecordText(0));
    settings::WriteTopGame(3, RecordText(-5));
    settings::WriteTopGame(4, RecordText(3));
    settings::WriteTopGame(9, RecordText(7));
    ASSERT_TRUE(app.engine().LoadSceneNow("Statistics"));
    app.RunFrames(2);
    const std::vector<CPreviousGamesGrid*> pages = engine::FindObjectsOfType<CPreviousGamesGrid>();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0]->m_Cards.size(), 2u);
    // The cards are numbered by their rank among the games shown, so slots 9 and 4 become 1 and 2
    // without gaps.
    EXPECT_EQ(pages[0]->m_Cards[0]->name(), "PreviousGame_1");
    EXPECT_EQ(pages[0]->m_Cards[1]->name(), "PreviousGame_2");
}

}  // namespace
