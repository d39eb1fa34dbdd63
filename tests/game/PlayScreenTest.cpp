// The play screen's trace line, its feedback in motion, the pause when the player leaves and the paths of
// tapped solutions, on the headless play scene over the fixture grid (CHATROSELUNEMIDI).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/AppPresence.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"
#include "game/CCell.h"
#include "game/Game.h"
#include "game/Mouse.h"
#include "game/PlaySceneFixture.h"
#include "presentation/CFxCartouche.h"
#include "presentation/CPlayFeedback.h"
#include "presentation/CSolutionPath.h"
#include "presentation/CTraceLine.h"
#include "scenes/kit/Theme.h"

namespace {

class PlayScreenTest : public PlaySceneFixture {
protected:
    Mouse& Tracer() { return *game->m_Tracer; }
    CTraceLine& Line() { return *Tracer().m_TraceLine; }
    // Bands and squares of the ribbon's mesh, two triangles each.
    std::size_t Quads() {
        const engine::Mesh* mesh = Line().m_Ribbon->GetComponent<engine::MeshFilter>()->mesh.get();
        return mesh ? mesh->triangleCount() / 2 : 0;
    }
    std::vector<engine::Vec2> Centres(std::string_view word) {
        return game->m_GridCanvasUI->FindPathCentres(word).value_or(std::vector<engine::Vec2>{});
    }
};

TEST_F(PlayScreenTest, TheLineHasASegmentPerStepAndFollowsAStepBack) {
    StartGame();
    const std::vector<engine::Vec2> chat = Centres("CHAT");
    ASSERT_EQ(chat.size(), 4u);
    // Each row: the finger moves onto a die (centre), then the path's dice, the line's segments (one per
    // step and one to the finger) and its mesh: a square on each point and a band on each step (the
    // finger, on the last die's centre, adds no band).
    struct Step {
        const char* what;
        int die;
        int dice;
    } steps[] = {{"first die", 0, 1}, {"second", 1, 2}, {"third", 2, 3}, {"back to the second", 1, 2}};
    for (const Step& step : steps) {
        if (step.die == 0)
            app.PointerDown(chat[0]);
        else
            app.PointerMove(chat[static_cast<std::size_t>(step.die)]);
        app.Frame();
        SCOPED_TRACE(step.what);
        EXPECT_EQ(static_cast<int>(Tracer().Path().size()), step.dice);
        EXPECT_EQ(Line().SegmentCount(), step.dice);
        EXPECT_EQ(Quads(), static_cast<std::size_t>((step.dice + 1) + (step.dice - 1)));
    }
    // Off the die, towards the next one: the segment to the finger gets its band.
    app.PointerMove((chat[1] + chat[2]) * 0.5f);
    app.Frame();
    EXPECT_EQ(Quads(), std::size_t{3 + 2});
    app.PointerUp();
    app.Frame();
    EXPECT_EQ(Line().SegmentCount(), 0);
    EXPECT_EQ(Quads(), 0u);
}

TEST_F(PlayScreenTest, TheLineIsDrawnOverTheBoardAndUnderTheDialogs) {
    StartGame();
    ASSERT_NE(Line().m_Ribbon->m_Renderer, nullptr);
    app.PointerDown(Centres("CHAT")[0]);
    app.Frame();
    const auto order = [](const engine::GameObject* object) {
        return object->GetComponentInParent<engine::Canvas>()->sortingOrder;
    };
    // A mesh is drawn after the root canvases of a lower order, before those of its own order or higher.
    EXPECT_GT(Line().m_Ribbon->m_Renderer->sortingOrder, order(game->m_UIButtonPause));
    EXPECT_LE(Line().m_Ribbon->m_Renderer->sortingOrder, order(game->m_DlgPause));
}

TEST_F(PlayScreenTest, LeavingTheAppPausesARunningGameOnly) {
    LoadPlayScene();
    engine::AppPresence::ReportLeft();
    EXPECT_EQ(game->m_State, Game::State::Waiting);

    StartGame();
    engine::AppPresence::ReportLeft();
    EXPECT_EQ(game->m_State, Game::State::Paused);
    EXPECT_TRUE(game->m_DlgPause->activeSelf());
    // Focus lost, then minimized: still paused, not toggled back.
    engine::AppPresence::ReportLeft();
    EXPECT_EQ(game->m_State, Game::State::Paused);
    // Coming back leaves the game paused, for the player to resume.
    engine::AppPresence::ReportBack();
    app.Frame();
    EXPECT_EQ(game->m_State, Game::State::Paused);
}

TEST_F(PlayScreenTest, ATappedSolutionShowsTheGridsPathThenItsDefinition) {
    StartGame();
    StopGame();
    game->OnShowSolutions();
    app.RunFrames(2);
    CSolutionPath& shown = *game->m_SolutionsPath;
    CCanvasGridUI& miniGrid = *shown.m_Grid;
    ASSERT_NE(&miniGrid, game->m_GridCanvasUI);

    game->OnShowDefinition("LUNES");
    EXPECT_EQ(game->m_State, Game::State::ShowingSolutions);
    EXPECT_EQ(std::optional(shown.path()), miniGrid.FindPath("LUNES"));
    // Die by die.
    EXPECT_EQ(shown.revealed(), 1);
    app.AdvanceMs(1000);
    EXPECT_EQ(shown.revealed(), 5);
    EXPECT_EQ(shown.m_Line->SegmentCount(), 4);
    EXPECT_EQ(miniGrid.m_CellsArray[static_cast<std::size_t>(shown.path().back())]
                  .m_Die->GetComponent<engine::Image>()
                  ->color,
              CCell::StatusColor(CCell::ECellStatus::LastSelected));

    game->OnShowDefinition("LUNES");
    EXPECT_EQ(game->m_State, Game::State::ShowingDefinition);
}

TEST_F(PlayScreenTest, AfterTimeOverAFoundWordShowsItsPathOnThePlayGridUntilATraceBegins) {
    StartGame();
    game->OnValidateInputWord("CHAT");
    StopGame();
    game->OnContinueAfterTimeOver();
    app.Frame();
    CSolutionPath& shown = *game->m_BoardPath;
    game->OnShowDefinition("CHAT");
    EXPECT_EQ(game->m_State, Game::State::Continuing);
    EXPECT_EQ(std::optional(shown.path()), game->m_GridCanvasUI->FindPath("CHAT"));

    // A new trace takes the board back.
    app.PointerDown(Centres("LUNE")[0]);
    app.Frame();
    EXPECT_TRUE(shown.path().empty());
    EXPECT_EQ(Line().SegmentCount(), 1);
    app.PointerUp();
    app.Frame();

    // Shown again by a first tap, its definition opened by the second.
    game->OnShowDefinition("CHAT");
    game->OnShowDefinition("CHAT");
    EXPECT_EQ(game->m_State, Game::State::ShowingDefinition);
}

TEST_F(PlayScreenTest, FeedbackEndsWithinItsTimeAndAtOnceWhenATraceBegins) {
    StartGame();
    CPlayFeedback& feedback = *game->m_Feedback;
    const std::vector<engine::Vec2> lunes = Centres("LUNES");
    const engine::Vec3 dieScale = game->m_GridCanvasUI->m_CellsArray[0].m_Die->rectTransform().localScale;

    // Accepted: the dice pulse, the score counts, the word flies; all done within kDuration.
    app.PointerDown(lunes[0]);
    for (std::size_t i = 1; i < lunes.size(); ++i) {
        app.Frame();
        app.PointerMove(lunes[i]);
    }
    app.Frame();
    app.PointerUp();
    app.Frame();
    EXPECT_TRUE(feedback.Busy());
    EXPECT_NE(game->m_UITextScore->text(), "2");
    app.AdvanceMs(static_cast<int>(CPlayFeedback::kDuration * 1000) + 20);
    EXPECT_FALSE(feedback.Busy());
    EXPECT_EQ(game->m_UITextScore->text(), "2");

    // Rejected: the message shakes in the warning colour; a new trace ends the shake at once, the colour
    // stays until the next accepted word.
    const float messageX = game->m_UITextMessage->rectTransform().anchoredPosition.x;
    game->OnValidateInputWord("HOSE");
    app.Frame();
    EXPECT_TRUE(feedback.Busy());
    EXPECT_EQ(game->m_UITextMessage->color, scenes::kit::theme::kWarning);
    app.PointerDown(lunes[0]);
    app.Frame();
    EXPECT_FALSE(feedback.Busy());
    EXPECT_EQ(game->m_UITextMessage->rectTransform().anchoredPosition.x, messageX);
    app.PointerUp();
    app.Frame();

    // Found again: its chip flashes; the dice are back at their own scale.
    game->OnValidateInputWord("LUNES");
    EXPECT_TRUE(feedback.Busy());
    app.AdvanceMs(400);
    EXPECT_FALSE(feedback.Busy());
    for (const CCell& cell : game->m_GridCanvasUI->m_CellsArray)
        EXPECT_EQ(cell.m_Die->rectTransform().localScale, dieScale);
}

}  // namespace
