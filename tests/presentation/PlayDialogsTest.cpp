// The result dialog's fade and the pause dialog's blink, in the play scene.

#include <gtest/gtest.h>

#include "core/SettingsKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"
#include "game/CGrid.h"
#include "game/PlaySceneFixture.h"
#include "presentation/CDlgPause.h"
#include "presentation/CDlgResult.h"
#include "presentation/CDlgShowSolutions.h"
#include "presentation/CanvasWordsFoundContainer.h"

namespace {

class PlayDialogsTest : public PlaySceneFixture {};

bool AnyChildActive(const engine::GameObject& panel) {
    for (std::size_t i = 0; i < panel.childCount(); ++i) {
        if (panel.child(i)->activeSelf())
            return true;
    }
    return false;
}

bool AllChildrenActive(const engine::GameObject& panel) {
    for (std::size_t i = 0; i < panel.childCount(); ++i) {
        if (!panel.child(i)->activeSelf())
            return false;
    }
    return panel.childCount() > 0;
}

TEST_F(PlayDialogsTest, ResultDialogFadesInThenShowsItsContents) {
    // Turned letters, so that the small grid's copy of the turns shows.
    settings::Write(settings::kLettersOrientation, 1);
    Game& g = StartGame();
    g.OnValidateInputWord("CHAT");
    g.OnStop();
    app.Frame();
    engine::GameObject& panel = *g.m_DlgResult;
    auto* image = panel.GetComponent<engine::Image>();
    ASSERT_TRUE(panel.activeSelf());
    EXPECT_LT(image->color.a, 0.1f);
    EXPECT_FALSE(AnyChildActive(panel)) << "nothing can be pressed during the fade";

    float last = image->color.a;
    int frames = 0;
    while (!AllChildrenActive(panel) && frames < 100) {
        app.Frame();
        ++frames;
        EXPECT_GE(image->color.a, last);
        last = image->color.a;
    }
    EXPECT_GE(image->color.a, 1.0f);
    // Alpha grows by twice each frame's duration: about half a second at 16 ms a frame.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 34);
    EXPECT_EQ(panel.Find("TextScore")->GetComponent<engine::Text>()->text(), "1 / 11");
    EXPECT_EQ(panel.Find("TextWordsFound")->GetComponent<engine::Text>()->text(), "1 / 9");
    EXPECT_EQ(panel.Find("ButtonReplay/UITextBtnReplay")->GetComponent<engine::Text>()->text(), "REPLAY");

    // The small grid shows the play grid's letters, each die turned as on the play grid.
    app.Frame();
    const CCanvasGridUI& mini = *panel.GetComponent<CDlgResult>()->m_UICanvasGrid;
    ASSERT_TRUE(mini.m_InitReady);
    for (std::size_t k = 0; k < mini.m_CellsArray.size(); ++k) {
        EXPECT_EQ(mini.m_CellsArray[k].m_Letter, g.m_GridCanvasUI->m_CellsArray[k].m_Letter) << k;
        EXPECT_EQ(mini.m_CellsArray[k].m_Angle, g.m_GridCanvasUI->m_CellsArray[k].m_Angle) << k;
    }

    // Showing it again changes nothing: no second fade.
    panel.GetComponent<CDlgResult>()->DlgShow();
    EXPECT_TRUE(AllChildrenActive(panel));
}

TEST_F(PlayDialogsTest, PauseShowsTheTimeAsPausedAndBlinks) {
    Game& g = StartGame();
    app.AdvanceMs(1500);
    const std::string shown = g.m_UITextCountdown->text();
    g.OnPause();
    auto* dlg = g.m_DlgPause->GetComponent<CDlgPause>();
    engine::GameObject& time = dlg->m_UITextRemainingTime->gameObject();
    EXPECT_EQ(dlg->m_UITextRemainingTime->text(), shown);
    EXPECT_EQ(dlg->m_UITextDebugGrid->text(), g.m_Grid->GetDebugName());
    EXPECT_EQ(dlg->m_UITextTitle->text(), "PAUSE");

    // Hidden from 0.5 s, shown again from 1 s, hidden from 1.5 s.
    app.AdvanceMs(250);
    EXPECT_TRUE(time.activeSelf());
    app.AdvanceMs(500);
    EXPECT_FALSE(time.activeSelf());
    app.AdvanceMs(500);
    EXPECT_TRUE(time.activeSelf());
    app.AdvanceMs(500);
    EXPECT_FALSE(time.activeSelf());

    // Resumed while hidden and paused again: hidden through the first second of the new pause.
    g.OnPause();
    EXPECT_FALSE(g.m_DlgPause->activeSelf());
    g.OnPause();
    app.AdvanceMs(750);
    EXPECT_FALSE(time.activeSelf());
    app.AdvanceMs(500);
    EXPECT_TRUE(time.activeSelf());
    // A second show neither restarts nor doubles the blink.
    dlg->DlgShow();
    EXPECT_EQ(dlg->RunningRoutineCount(), 1u);
}

std::vector<std::string> ListedWords(const CanvasWordsFoundContainer& list) {
    std::vector<std::string> words;
    for (int i = 0; i < list.m_NbWordsFound; ++i)
        words.push_back(list.m_WordsFound[static_cast<std::size_t>(i)].m_Word);
    return words;
}

TEST_F(PlayDialogsTest, SolutionsHighlightTheFoundWordsAndFollowTheirSortButton) {
    Game& g = StartGame();
    g.OnValidateInputWord("CHAT");
    g.OnValidateInputWord("ROSE");
    StopGame();
    g.OnShowSolutions();
    CanvasWordsFoundContainer& list = *g.m_DlgShowSolutions->GetComponent<CDlgShowSolutions>()->m_WordsFound;
    // In the input order, the game's default, the solutions keep the grid's own order.
    EXPECT_EQ(ListedWords(list), g.m_Grid->m_Solutions);
    for (int i = 0; i < list.m_NbWordsFound; ++i) {
        const CWordFound& entry = list.m_WordsFound[static_cast<std::size_t>(i)];
        const bool found = entry.m_Word == "CHAT" || entry.m_Word == "ROSE";
        const engine::Color colour = entry.m_Button->GetComponentInChildren<engine::Text>()->color;
        EXPECT_EQ(colour, found ? list.m_HighlightColor : engine::Color::White()) << entry.m_Word;
    }

    g.OnButtonSortingMethod2();
    const std::vector<std::string> byLength = ListedWords(list);
    for (std::size_t i = 1; i < byLength.size(); ++i)
        EXPECT_GE(byLength[i - 1].size(), byLength[i].size());
    g.OnButtonSortingMethod2();
    EXPECT_EQ(ListedWords(list), (std::vector<std::string>{"CHAT", "CHATS", "DUNE", "LUNE", "LUNES", "MIDI",
                                                           "OSE", "ROSE", "TAS"}));
}

}  // namespace
