// A scene that forgets a required reference says so once, with where it was checked, and the component
// that misses it stays out of the game instead of showing labels that never change.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Wiring.h"
#include "game/PlaySceneFixture.h"
#include "presentation/CDlgPause.h"
#include "scenes/BoardGameScene.h"

namespace {

class GameWiringTest : public PlaySceneFixture {
protected:
    ~GameWiringTest() override { engine::SetMissingReferencesAreErrors(m_WereErrors); }

    // Loads the play scene with `unwire` applied to it before it wakes.
    void LoadBrokenPlayScene(const std::function<void(engine::GameObject&)>& unwire) {
        app.engine().RegisterScene("broken", [unwire](engine::GameObject& root) {
            scenes::BuildBoardGameScene(root);
            unwire(root);
        });
        ASSERT_TRUE(app.engine().LoadSceneNow("broken"));
        app.RunFrames(3);
    }

    std::size_t LinesWith(engine::LogLevel level, std::string_view fragment) const {
        std::size_t count = 0;
        for (const engine::LogLine& line : services.log.lines)
            count += line.level == level && line.text.find(fragment) != std::string::npos;
        return count;
    }

    bool m_WereErrors = engine::MissingReferencesAreErrors();
};

TEST_F(GameWiringTest, TheCompleteSceneReportsNothing) {
    LoadPlayScene();
    EXPECT_EQ(LinesWith(engine::LogLevel::Error, "Missing reference"), 0u);
    EXPECT_EQ(LinesWith(engine::LogLevel::Warning, "Missing reference"), 0u);
    EXPECT_TRUE(game->enabled());
}

TEST_F(GameWiringTest, AMissingLabelIsReportedOnceAndTheGameStaysOut) {
    for (const bool errors : {true, false}) {
        SCOPED_TRACE(errors ? "debug or scripted run" : "release");
        services.log.lines.clear();
        engine::SetMissingReferencesAreErrors(errors);
        LoadBrokenPlayScene([](engine::GameObject& root) {
            root.Find("Game")->GetComponent<Game>()->m_UITextScore = nullptr;
        });
        const engine::LogLevel level = errors ? engine::LogLevel::Error : engine::LogLevel::Warning;
        EXPECT_EQ(LinesWith(level, "Missing reference m_UITextScore on \"Game\" (src/game/Game.cpp:"), 1u);
        EXPECT_EQ(LinesWith(engine::LogLevel::Error, "Missing reference"), errors ? 1u : 0u);
        Game* broken = engine::FindObjectsOfType<Game>().front();
        EXPECT_FALSE(broken->enabled());
        // Nothing runs: no countdown, no state change, no crash.
        app.Tap({540, 960});
        app.RunFrames(5);
        EXPECT_EQ(broken->m_State, Game::State::Default);
    }
}

TEST_F(GameWiringTest, ADialogMissingItsGameIsReported) {
    LoadBrokenPlayScene([](engine::GameObject& root) {
        root.Find("DialogCanvas/DlgPause")->GetComponent<CDlgPause>()->m_Game = nullptr;
    });
    EXPECT_EQ(LinesWith(engine::LogLevel::Error, "Missing reference m_Game on \"DialogCanvas/DlgPause\""),
              1u);
}

}  // namespace
