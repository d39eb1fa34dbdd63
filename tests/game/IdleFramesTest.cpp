// A still board costs nothing: the frames the windowed loop would wake for and draw, counted headless.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "core/SettingsKeys.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"
#include "game/CCountdown.h"
#include "game/Game.h"
#include "presentation/CPlayFeedback.h"

namespace {

class IdleFramesTest : public PlaySceneFixture {
protected:
    struct Counts {
        std::int64_t woken, drawn;
    };
    // What the loop would have woken for and drawn over `ms` of virtual time.
    Counts Over(int ms) {
        const std::int64_t woken = app.framesWoken(), drawn = app.framesDrawn();
        app.AdvanceMs(ms);
        return {app.framesWoken() - woken, app.framesDrawn() - drawn};
    }
};

TEST_F(IdleFramesTest, AWaitingBoardDrawsAtMostOneFrameASecond) {
    LoadPlayScene();
    ASSERT_EQ(game->m_State, Game::State::Waiting);
    app.AdvanceMs(2000);  // the letters preloaded, the first frames drawn
    const Counts c = Over(10000);
    EXPECT_LE(c.drawn, 10);
    EXPECT_LE(c.woken, 11);
}

TEST_F(IdleFramesTest, ARunningCountdownDrawsOnceASecond) {
    StartGame();
    app.AdvanceMs(2000);
    const Counts c = Over(10000);
    EXPECT_GE(c.drawn, 9);
    EXPECT_LE(c.drawn, 11);
    // The frame that changes the label and the one that shows nothing else moves; on fixed 16 ms steps
    // the change may fall a step after the wake-up.
    EXPECT_LE(c.woken, 30);
}

TEST_F(IdleFramesTest, ATraceDrawsEveryFrame) {
    Game& g = StartGame();
    app.AdvanceMs(2000);
    CCanvasGridUI& grid = *g.m_GridCanvasUI;
    const std::optional<std::vector<int>> path = grid.FindPath("CHAT");
    ASSERT_TRUE(path.has_value());
    auto center = [&](int k) { return grid.m_CellsArray[static_cast<std::size_t>(k)].m_CenterPosition; };
    std::int64_t drawn = app.framesDrawn();
    app.PointerDown(center(path->front()));
    app.Frame();
    EXPECT_EQ(app.framesDrawn(), ++drawn);
    for (std::size_t i = 1; i < path->size(); ++i) {
        app.PointerMove(center((*path)[i]));
        app.Frame();
        EXPECT_EQ(app.framesDrawn(), ++drawn) << "move " << i;
    }
    app.PointerUp();
    app.Frame();
    EXPECT_EQ(app.framesDrawn(), ++drawn);
    EXPECT_EQ(g.m_NbWordsFound, 1);
    // The accepted word's feedback keeps the loop awake to its end, whatever each frame changes.
    ASSERT_NE(g.m_Feedback, nullptr);
    int frames = 0;
    for (; g.m_Feedback->Busy() && frames < 200; ++frames) {
        const std::int64_t woken = app.framesWoken();
        app.Frame();
        EXPECT_EQ(app.framesWoken(), woken + 1) << "frame " << frames;
    }
    EXPECT_GT(frames, 5);
    EXPECT_FALSE(g.m_Feedback->Busy());
}

// Frames as far apart as the engine allows: the label still shows every second, and the game ends on the
// frame at which the time is up.
TEST_F(IdleFramesTest, TheCountdownStaysExactWhenTheLoopSleeps) {
    settings::Write(settings::kGameLength, 60);
    Game& g = StartGame();
    engine::Engine& e = app.engine();
    const double startedAt = e.time();
    std::set<std::string> shown;
    int slept = 0;
    while (g.m_State == Game::State::Running && slept < 1000) {
        // A frame asked for at once (the letters preloading) takes a display frame.
        const double wake = e.SecondsUntilWake();
        ASSERT_LE(wake, 1.001);
        slept += wake > 0;
        e.Frame(static_cast<float>(wake > 0 ? wake : 0.016));
        shown.insert(g.m_UITextCountdown->text());
    }
    EXPECT_EQ(g.m_State, Game::State::ShowingResultsAfterTimeOver);
    EXPECT_EQ(shown.size(), 60u);   // 0:59 down to 0:00
    EXPECT_LE(slept, 60 + 10 + 1);  // one a second, two through the last ten (the blink)
    // The countdown counts whole milliseconds; each wake-up comes half of one after the change it waits
    // for. The stepped frame that started the game took its 16 ms already.
    const double elapsed = e.time() - startedAt + 0.016;
    EXPECT_GE(elapsed, 60.0 - 1e-3);
    EXPECT_LE(elapsed, 60.0 + 0.0005 * slept + 1e-3);
}

}  // namespace
