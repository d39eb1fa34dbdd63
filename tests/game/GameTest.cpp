/*
 * Plays the game scene through its button handlers and checks states, labels, stored totals,
 * sounds and analytics. The fixture loads the scene and brings a game to its start or its end; the
 * headless app advances frames, time and input. A game goes from Waiting to Running, may be paused
 * or covered by a definition, and ends in the results, from which it can continue without time and
 * show the solutions. Several effects need a frame after the call, such as the end of the game,
 * the back key and a scene reload. The first test covers the shortening of definitions without a
 * scene, the last a scene without a grid.
 */
#include "game/Game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CGlobalVar.h"
#include "core/CHighScore.h"
#include "core/SettingsKeys.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"
#include "game/CCountdown.h"
#include "game/CGrid.h"
#include "game/PlaySceneFixture.h"
#include "menus/MainMenu.h"
#include "presentation/CDlgShowSolutions.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "words/CDlgDefinition.h"

namespace {

// Counts characters of UTF-8 text by skipping continuation bytes, whose top two bits are 10. For
// example é is C3 A9: the first byte counts, the second does not, so "été" has 5 bytes but 3
// characters.
std::size_t CountCharacters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

TEST(FitShortDefinitionTest, CutsAtSpacesTenCharactersApartUntilItFits) {
    // The 33 characters of the second text are first searched for a space from index 33 - 10 = 23
    // backwards. There is one at 23, which leaves 23 characters plus 6 for " (...)", 29 in all.
    // For a limit of 24 the next search starts at 13 and leaves 13 + 6 = 19.
    struct Case {
        const char* name;
        std::string def;
        std::size_t maxCharacters;
        std::string shown;
    } cases[] = {
        {"fits whole", "one two three", 13, "one two three"},
        {"one cut", "one two three four five six seven", 29, "one two three four five (...)"},
        {"two cuts", "one two three four five six seven", 24, "one two three (...)"},
        {"no space at all", "abcdefghijklmnopqrstuvwxyz", 5, "abcdefghijklmnopqrstuvwxyz"},
        // The only space lies among the last ten characters: no cut is possible.
        {"space too late", "abcdefghijkl mnopqrs", 5, "abcdefghijkl mnopqrs"},
        // Never fits: the last cut tried stays.
        {"never fits", "aaaa bbbb cccc dddd eeee", 0, "aaaa (...)"},
        // Accented letters count as one character each.
        {"accents", "été été été été été", 15, "été été (...)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> tried;
        // The callback takes the place of measuring the label: true means the text fits. It also
        // notes each attempt, so the order of the attempts can be checked.
        const std::string shown = Game::FitShortDefinition(c.def, [&](std::string_view text) {
            tried.emplace_back(text);
            // Measured in characters, like the steps of ten. In the accents case, 19 characters
            // lead to index 9 and the space at 7. Steps counted in bytes would cut elsewhere.
            return CountCharacters(text) <= c.maxCharacters;
        });
        EXPECT_EQ(shown, c.shown) << c.name;
        ASSERT_FALSE(tried.empty()) << c.name;
        EXPECT_EQ(tried.front(), c.def) << c.name << ": the whole text is tried first";
    }
}

class GameTest : public PlaySceneFixture {
protected:
    engine::Text& Label(std::string_view path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<engine::Text>();
    }
    // Clip names in the order played, since the start of the test.
    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> clips;
        for (const engine::PlayedSound& s : services.audio.played)
            clips.push_back(s.clip);
        return clips;
    }
};

TEST_F(GameTest, SceneStartWaitsWithTheSettingsRead) {
    // Any stored order but 1 and 2 reads as the input order.
    const std::pair<int, const char*> orders[] = {
        {0, "Input order"}, {1, "Alphabetical order"}, {2, "Number of letters"}, {7, "Input order"}};
    // The scene reads its settings when it starts, so each case writes them first and loads the
    // scene again.
    for (const auto& [stored, label] : orders) {
        settings::Write(settings::kSortingMethod, stored);
        settings::Write(settings::kWordLengthMin, 4);
        Game& g = LoadPlayScene();
        EXPECT_EQ(g.m_State, Game::State::Waiting);
        EXPECT_EQ(g.m_MinimumWordLength, 4);
        EXPECT_EQ(g.m_TextButtonSortingMethod->text(), label) << stored;
        EXPECT_EQ(g.m_UITextCountdown->text(), "3:00");
        EXPECT_EQ(g.m_UITextTouchOnStartText->text(), "Touch the screen to start");
        EXPECT_FALSE(g.m_UIButtonShowSolutions->activeSelf());
        EXPECT_TRUE(g.m_UIButtonTouchOnStart->activeSelf());
        EXPECT_FALSE(g.IsPlayable());
    }
}

TEST_F(GameTest, TouchToStartStartsOnlyFromWaiting) {
    Game& g = StartGame();
    EXPECT_FALSE(g.m_UIButtonTouchOnStart->activeSelf());
    EXPECT_FALSE(g.m_UITextTouchOnStart->activeSelf());
    EXPECT_TRUE(g.IsPlayable());
    // The handler is called while paused to show that it does nothing there. If it started the
    // game, play would go on beneath the pause dialog.
    g.OnPause();
    g.OnButtonTouchToStart();
    EXPECT_EQ(g.m_State, Game::State::Paused);
}

TEST_F(GameTest, AcceptsRejectsAndScoresWords) {
    Game& g = StartGame();
    EXPECT_TRUE(g.OnValidateInputWord("CHAT"));
    EXPECT_EQ(g.m_NbWordsFound, 1);
    // Four letters give 1 point; LUNES with five adds 2, which makes 3.
    EXPECT_EQ(g.m_Score, 1);
    EXPECT_EQ(g.m_UITextScore->text(), "1");
    EXPECT_EQ(g.m_UITextMessage->text(), "CHAT");
    EXPECT_EQ(g.m_LastValidWord, "CHAT");
    // 0 is the French dictionary, the one this grid belongs to.
    EXPECT_EQ(g.m_UITextDefinition->text(), CWikiDictionary::GetDefinition("CHAT", 0));
    EXPECT_FALSE(g.m_UITextDefinition->text().empty());
    EXPECT_TRUE(g.m_WordsFound->WasWordAlreadyFound("CHAT"));

    EXPECT_TRUE(g.OnValidateInputWord("LUNES"));
    EXPECT_EQ(g.m_Score, 3);

    // Found twice: reported as already found, although it is a solution.
    EXPECT_FALSE(g.OnValidateInputWord("CHAT"));
    EXPECT_EQ(g.m_UITextMessage->text(), "CHAT has already been found.");
    // A rejected word also clears the definition and the last valid word, so the definition button
    // has nothing left to open.
    EXPECT_EQ(g.m_UITextDefinition->text(), "");
    EXPECT_EQ(g.m_LastValidWord, "");

    EXPECT_FALSE(g.OnValidateInputWord("HOSE"));
    EXPECT_EQ(g.m_UITextMessage->text(), "HOSE is not in the dictionary.");
    EXPECT_EQ(g.m_Score, 3);
    EXPECT_EQ(g.m_NbWordsFound, 2);
    // Both kinds of rejection use the same clip, and a repeated word does not count as valid.
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"sounds/word_valid", "sounds/word_valid",
                                                        "sounds/word_invalid", "sounds/word_invalid"}));
    for (const engine::PlayedSound& s : services.audio.played)
        EXPECT_FLOAT_EQ(s.volume, 1.0f);
}

TEST_F(GameTest, SoundsOffOrMissingClipsAreSilent) {
    settings::Write(settings::kSound, 0);
    Game& g = StartGame();
    g.OnValidateInputWord("CHAT");
    g.OnValidateInputWord("HOSE");
    EXPECT_TRUE(services.audio.played.empty());

    settings::Write(settings::kSound, 1);
    // The missing clip must not disturb the game: CHAT passes in silence and the next word still
    // gets its sound.
    services.audio.missingClips = {"sounds/word_valid"};
    Game& again = StartGame();
    again.OnValidateInputWord("CHAT");
    again.OnValidateInputWord("HOSE");
    // The first game played nothing, so the list holds the second game's sounds alone.
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"sounds/word_invalid"});
}

TEST_F(GameTest, TooTallDefinitionIsCutToFitItsLabel) {
    Game& g = StartGame();
    const std::string full = CWikiDictionary::GetDefinition("LUNE", 0);
    // A short text would fit uncut, and the checks below would then prove nothing.
    ASSERT_GT(full.size(), 150u) << "the fixture's LUNE needs a long definition";
    g.OnValidateInputWord("LUNE");
    const std::string shown = g.m_UITextDefinition->text();
    ASSERT_GT(shown.size(), 6u);
    EXPECT_EQ(shown.substr(shown.size() - 6), " (...)");
    const std::string kept = shown.substr(0, shown.size() - 6);
    // What is kept is an unchanged beginning of the full text, and the character after it is a
    // space, so no word is cut in two.
    EXPECT_EQ(full.compare(0, kept.size(), kept), 0);
    EXPECT_EQ(full[kept.size()], ' ');
    // Compares the height the text needs with the height of the label, which is the condition the
    // shortening has to reach.
    EXPECT_LE(g.m_UITextDefinition->preferredHeight(), g.m_UITextDefinition->rectTransform().rect().height);
}

TEST_F(GameTest, DefinitionOpensOnlyForAWordAndKeepsTheStateToReturnTo) {
    Game& g = StartGame();
    auto* dlg = g.m_DlgDefinition->GetComponent<CDlgDefinition>();
    // An empty string asks for the last valid word. As long as there is none, the call must leave
    // the game running.
    g.OnShowDefinition("");
    EXPECT_EQ(g.m_State, Game::State::Running) << "no word accepted yet";
    g.OnValidateInputWord("HOSE");
    g.OnShowDefinition("");
    EXPECT_EQ(g.m_State, Game::State::Running) << "the last word was rejected";

    g.OnValidateInputWord("CHAT");
    g.OnShowDefinition("");
    EXPECT_EQ(g.m_State, Game::State::ShowingDefinition);
    EXPECT_EQ(g.m_PreviousState, Game::State::Running);
    EXPECT_EQ(dlg->m_Word, "CHAT");
    // The dialog gets the language of the grid along with the word, as it needs both to look up a
    // definition.
    EXPECT_EQ(dlg->m_GridLanguage, CGlobalVar::EDictionary::French);
    EXPECT_TRUE(dlg->DlgIsActive());
    EXPECT_FALSE(g.IsPlayable());

    // Over itself: nothing changes, so closing still returns to the game.
    g.OnShowDefinition("LUNE");
    EXPECT_EQ(g.m_PreviousState, Game::State::Running);
    EXPECT_EQ(dlg->m_Word, "CHAT");
    g.OnHideDefinition();
    EXPECT_EQ(g.m_State, Game::State::Running);
    EXPECT_FALSE(dlg->DlgIsActive());
}

TEST_F(GameTest, CountdownStandsStillOutsideRunning) {
    Game& g = StartGame();
    app.AdvanceMs(1000);
    const std::string shown = g.m_UITextCountdown->text();
    g.OnPause();
    app.AdvanceMs(2000);
    EXPECT_EQ(g.m_UITextCountdown->text(), shown);
    // OnPause switches both ways: this second call resumes the game.
    g.OnPause();
    g.OnValidateInputWord("CHAT");
    g.OnShowDefinition("CHAT");
    app.AdvanceMs(2000);
    EXPECT_EQ(g.m_UITextCountdown->text(), shown);
    g.OnHideDefinition();
    // More than a whole second, because the text changes once a second. Whatever part of a second
    // was left, 1100 ms passes the next change.
    app.AdvanceMs(1100);
    EXPECT_NE(g.m_UITextCountdown->text(), shown);
}

TEST_F(GameTest, DefinitionOpenedOverThePauseClosesBackOntoIt) {
    Game& g = StartGame();
    g.OnValidateInputWord("CHAT");
    g.OnPause();
    g.OnShowDefinition("CHAT");
    // The state to return to is whichever was in force at opening, not a fixed Running. The pause
    // dialog stays active underneath meanwhile.
    EXPECT_EQ(g.m_PreviousState, Game::State::Paused);
    g.OnHideDefinition();
    EXPECT_EQ(g.m_State, Game::State::Paused);
    EXPECT_FALSE(g.m_DlgDefinition->activeSelf());
    EXPECT_TRUE(g.m_DlgPause->activeSelf());
}

TEST_F(GameTest, StopAndDebugStop) {
    Game& g = StartGame();
    g.OnDebugStop();
    app.Frame();
    // The text reaches zero one step before the state changes, so the game can still be paused at
    // 0:00.
    EXPECT_EQ(g.m_UITextCountdown->text(), "0:00");
    EXPECT_EQ(g.m_State, Game::State::Running);
    // From the pause: the dialog closes and the next frame ends the game.
    g.OnPause();
    g.OnStop();
    // Stopping goes back to Running first, since the end of the game is detected there and not in
    // the pause.
    EXPECT_EQ(g.m_State, Game::State::Running);
    EXPECT_FALSE(g.m_DlgPause->activeSelf());
    app.Frame();
    EXPECT_EQ(g.m_State, Game::State::ShowingResultsAfterTimeOver);
    EXPECT_TRUE(g.m_DlgResult->activeSelf());
}

TEST_F(GameTest, TimeOverWithAScoreGrowsTheTotalsAndWritesTheRecord) {
    // Four games are stored beforehand so that this one becomes the fifth.
    settings::Write(settings::kTotalGamesPlayed, 4);
    Game& g = StartGame();
    g.OnValidateInputWord("CHAT");
    g.OnValidateInputWord("LUNES");
    // Ends the game by time over. The totals, the record, the review request and the event are all
    // written on this path.
    StopGame();
    EXPECT_EQ(settings::Read(settings::kTotalGamesPlayed), 5);
    EXPECT_EQ(settings::Read(settings::kTotalWordsFound), 2);
    EXPECT_EQ(settings::Read(settings::kTotalPointsScored), 3);
    CHighScore record;
    // Slot 0 holds the best game. The record keeps file, grid, language and letters, which is
    // enough to find the same grid again for a replay.
    record.Set(settings::ReadTopGame(0));
    EXPECT_EQ(record.m_Score, 3);
    EXPECT_EQ(record.m_NbWordsFound, 2);
    EXPECT_EQ(record.m_GridFile, g.m_Grid->m_GridFile);
    EXPECT_EQ(record.m_GridNum, 0);
    EXPECT_EQ(record.m_Language, 0);
    // The letters are stored as they were shown, with any mirrors applied.
    EXPECT_EQ(record.m_Letters, g.m_Grid->GetLettersAsString());
    EXPECT_EQ(record.m_GameLength, 180);
    // The fifth counted game asks for the review.
    EXPECT_EQ(services.review.requests, 1);
    // One event for one game: the frames after the end must not send it again.
    ASSERT_EQ(services.analytics.events.size(), 1u);
    EXPECT_EQ(services.analytics.events[0].name, "timeIsUp");
    EXPECT_EQ(services.analytics.events[0].parameters,
              (engine::AnalyticsParameters{
                  {"points", 3}, {"words", 2}, {"rot", "v"}, {"min", "D"}, {"len", "D"}, {"lng", "fr"}}));
}

TEST_F(GameTest, TimeOverWithoutScoreWritesNothingButSendsTheEvent) {
    // With 4 already stored, a game counted by mistake would become the fifth and show up as a
    // review request too.
    settings::Write(settings::kTotalGamesPlayed, 4);
    Game& g = StartGame();
    g.OnValidateInputWord("HOSE");
    StopGame();
    EXPECT_EQ(settings::Read(settings::kTotalGamesPlayed), 4);
    // Asks for the key and not the value: a total written as 0 would read the same as a missing
    // one.
    EXPECT_FALSE(services.store().HasKey(settings::kTotalWordsFound.name));
    EXPECT_FALSE(services.store().HasKey(settings::TopGameKey(0)));
    EXPECT_EQ(services.review.requests, 0);
    ASSERT_EQ(services.analytics.events.size(), 1u);
    EXPECT_EQ(services.analytics.events[0].parameters.front(),
              (std::pair<std::string, engine::AnalyticsValue>{"points", 0}));
    EXPECT_TRUE(g.m_DlgResult->activeSelf());
}

TEST_F(GameTest, ReplayForcesTheSameGridForOneLoad) {
    Game& g = StartGame();
    // Copied before the replay, because g belongs to the scene that is about to be replaced.
    const int file = g.m_Grid->m_GridFile;
    g.OnButtonReplay();
    CGlobalVar* global = CGlobalVar::Instance();
    EXPECT_EQ(global->GetForcedGridFile(), file);
    EXPECT_EQ(global->GetForcedGridNumInFile(), 0);
    EXPECT_EQ(global->GetForcedLanguageDictionary(), 0);
    // The scene is loaded again at the end of the next frame.
    Game& replayed = CurrentGame();
    EXPECT_EQ(replayed.m_Grid->m_GridFile, file);
    // The load has used up the forced values, so the game after this one draws its grid freely
    // again.
    EXPECT_EQ(global->GetForcedGridFile(), -1);
    EXPECT_EQ(global->GetForcedGridNumInFile(), -1);
    EXPECT_EQ(global->GetForcedLanguageDictionary(), -1);
}

TEST_F(GameTest, SortButtonsCycleTheOrdersAndTheFirstOneIsStored) {
    Game& g = StartGame();
    g.OnPause();
    // The game starts in the input order, 0, so the first press gives 1. The order goes 0, 1, 2
    // and back to 0; the fourth press leaves 1 in the settings for the next scene.
    const std::pair<int, const char*> cycle[] = {
        {1, "Alphabetical order"}, {2, "Number of letters"}, {0, "Input order"}, {1, "Alphabetical order"}};
    for (const auto& [stored, label] : cycle) {
        g.OnButtonSortingMethod();
        EXPECT_EQ(settings::Read(settings::kSortingMethod), stored);
        EXPECT_EQ(g.m_TextButtonSortingMethod->text(), label);
    }
    // The next game starts with the last choice.
    EXPECT_EQ(LoadPlayScene().GetSortingMethod(), Game::SortingMethod::Alphabetical);

    // The solutions order is not stored and starts alphabetical, so the first press sorts by length.
    Game& next = *game;
    next.OnButtonSortingMethod2();
    EXPECT_EQ(next.m_SortingMethodSolutions, Game::SortingMethod::Length);
    EXPECT_EQ(next.m_TextButtonSortingMethod2->text(), "Letters");
    next.OnButtonSortingMethod2();
    EXPECT_EQ(next.m_TextButtonSortingMethod2->text(), "A ... Z");
    // Still the value from the first button: two presses of the second one did not touch the
    // setting.
    EXPECT_EQ(settings::Read(settings::kSortingMethod), 1);
}

TEST_F(GameTest, BackKeyResumesClosesOrLeaves) {
    Game& g = StartGame();
    g.OnPause();
    // The key is taken up in the following frame, so each press needs one before its effect can be
    // checked.
    app.PressBack();
    app.Frame();
    EXPECT_EQ(g.m_State, Game::State::Running);
    g.OnValidateInputWord("CHAT");
    g.OnShowDefinition("CHAT");
    app.PressBack();
    app.Frame();
    EXPECT_EQ(g.m_State, Game::State::Running);
    EXPECT_FALSE(g.m_DlgDefinition->activeSelf());
    MainMenu* menu = MainMenu::Find();
    ASSERT_NE(menu, nullptr);
    // Shows that the two earlier presses were spent on the pause and the definition and did not
    // start leaving the scene as well.
    EXPECT_FALSE(menu->IsLoadPending());
    app.PressBack();
    app.Frame();
    EXPECT_TRUE(menu->IsLoadPending());
    // Leaving this way writes nothing.
    EXPECT_FALSE(services.store().HasKey(settings::kTotalGamesPlayed.name));
}

TEST_F(GameTest, ContinuingScoresWithoutTimeAndShowsTheSolutionsButton) {
    Game& g = StartGame();
    g.OnValidateInputWord("CHAT");
    // The totals are written here, with 1 point for CHAT.
    StopGame();
    g.OnContinueAfterTimeOver();
    EXPECT_EQ(g.m_State, Game::State::Continuing);
    EXPECT_FALSE(g.m_DlgResult->activeSelf());
    EXPECT_TRUE(g.m_UIButtonShowSolutions->activeSelf());
    EXPECT_FALSE(g.m_UIButtonPause->activeSelf());
    EXPECT_FALSE(g.m_UITextCountdown->gameObject().activeSelf());
    // ROSE brings the score on screen to 2, while the stored total must stay at 1.
    EXPECT_TRUE(g.OnValidateInputWord("ROSE"));
    EXPECT_EQ(g.m_Score, 2);
    // The countdown is already at zero. Letting time pass shows that this does not end the game a
    // second time.
    app.AdvanceMs(2000);
    EXPECT_EQ(g.m_State, Game::State::Continuing);
    // The totals were written at time over only.
    EXPECT_EQ(settings::Read(settings::kTotalPointsScored), 1);

    g.OnShowSolutions();
    EXPECT_EQ(g.m_State, Game::State::ShowingSolutions);
    EXPECT_FALSE(g.m_UIButtonShowSolutions->activeSelf());
    auto* solutions = g.m_DlgShowSolutions->GetComponent<CDlgShowSolutions>();
    EXPECT_TRUE(solutions->DlgIsActive());
    // The dialog lists the whole solution list of the grid, not just the words the player found.
    for (const std::string& word : g.m_Grid->m_Solutions)
        EXPECT_TRUE(solutions->m_WordsFound->WasWordAlreadyFound(word)) << word;
}

TEST_F(GameTest, AfterTheScreenChangesMidGameTracingFollowsTheDrawnDice) {
    Game& g = StartGame();
    CCanvasGridUI& grid = *g.m_GridCanvasUI;
    // The cells that spell the word, as indexes into m_CellsArray. The grid has to contain CHAT
    // for the test to mean anything.
    const std::optional<std::vector<int>> path = grid.FindPath("CHAT");
    ASSERT_TRUE(path.has_value());
    std::vector<engine::Vec2> laidOut;
    for (int k : *path)
        laidOut.push_back(grid.m_CellsArray[static_cast<std::size_t>(k)].m_CenterPosition);
    auto trace = [&](const std::vector<engine::Vec2>& points) {
        // One frame per step lets the game take up each point before the next replaces it. The
        // first point is visited twice, by the press and by the first move, and must not add its
        // letter twice.
        app.PointerDown(points.front());
        app.Frame();
        for (const engine::Vec2& p : points) {
            app.PointerMove(p);
            app.Frame();
        }
        app.PointerUp();
        app.Frame();
    };

    // A window dragged wide: the grid is drawn smaller, right of where it was, with no die left there.
    services.device.width = 2400;
    services.device.height = 1080;
    // The new layout takes effect in this frame; positions read before it would still be the old
    // ones.
    app.Frame();
    std::vector<engine::Vec2> drawn;
    for (int k : *path) {
        const auto corners =
            grid.m_CellsArray[static_cast<std::size_t>(k)].m_Die->rectTransform().GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so half their sum is the centre of the die as
        // it is drawn now.
        drawn.push_back(((corners[0] + corners[2]) * 0.5f).xy());
    }
    // Makes sure that the old and new places are far enough apart for the two traces to tell a
    // difference.
    ASSERT_GT(drawn.front().x - laidOut.front().x, 200);

    trace(laidOut);
    // The old places must not hit any die. The empty message shows that not even a wrong word was
    // entered.
    EXPECT_EQ(g.m_NbWordsFound, 0);
    EXPECT_EQ(g.m_UITextMessage->text(), "");
    trace(drawn);
    EXPECT_EQ(g.m_NbWordsFound, 1);
    EXPECT_EQ(g.m_UITextMessage->text(), "CHAT");
}

TEST_F(GameTest, ReplayKeepsTheGridsOwnDictionary) {
    // A best game replayed from the statistics page, English while French is in force.
    CGlobalVar* global = CGlobalVar::Instance();
    // All three values are forced, since file and grid numbers mean nothing without their
    // dictionary: file 0 exists for each language.
    global->SetForcedGridFile(0);
    global->SetForcedGridNumInFile(0);
    global->SetForcedLanguageDictionary(static_cast<int>(CGlobalVar::EDictionary::EnglishTWL));
    Game& g = LoadPlayScene();
    ASSERT_TRUE(g.HasGrid());
    EXPECT_EQ(g.m_Grid->m_Language, CGlobalVar::EDictionary::EnglishTWL);
    EXPECT_EQ(CGlobalVar::m_Dictionary, CGlobalVar::EDictionary::French);

    // The replay has to take the language from the grid. Taking the dictionary in force would load
    // a French grid from the same numbers.
    g.OnButtonReplay();
    Game& again = CurrentGame();
    EXPECT_EQ(again.m_Grid->m_Language, CGlobalVar::EDictionary::EnglishTWL);
    EXPECT_EQ(again.m_Grid->m_GridFile, 0);
    EXPECT_EQ(again.m_Grid->GetNbSolutions(), 4);

    // The grid's dictionary also picks the definitions and the Wiktionary site.
    again.OnButtonTouchToStart();
    app.Frame();
    EXPECT_TRUE(again.OnValidateInputWord("MOON"));
    EXPECT_EQ(again.m_UITextDefinition->text(), "The natural satellite of the Earth.");
    again.OnShowDefinition("MOON");
    again.m_DlgDefinition->GetComponent<CDlgDefinition>()->OnButtonSeeDefinitionOnWiktionary();
    // The word is put in lower case for the address, so MOON becomes moon.
    EXPECT_EQ(services.browser.opened,
              std::vector<std::string>{std::string(CDlgDefinition::kWiktionaryEN) + "/wiki/moon"});
}

// A resources folder that holds letters but no grid file: a packaging fault.
class MissingGridTest : public PlaySceneFixture {
protected:
    MissingGridTest() : PlaySceneFixture(std::string(VORKAL_TEST_FIXTURES) + "/play/letters") {}
};

TEST_F(MissingGridTest, WaitsForeverWithOneErrorLine) {
    Game& g = LoadPlayScene();
    // One error line, from the grid load, and nothing worse after it.
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(g.HasGrid());
    // Without a grid the touch is ignored: the game keeps waiting and the start button stays
    // visible.
    g.OnButtonTouchToStart();
    app.RunFrames(10);
    EXPECT_EQ(g.m_State, Game::State::Waiting);
    EXPECT_TRUE(g.m_UIButtonTouchOnStart->activeSelf());
    // Must return false without looking into the grid, as there is none to ask.
    EXPECT_FALSE(g.OnValidateInputWord("CHAT"));
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
