#pragma once
// The play scene built on the headless backend over the fixture resources of tests/fixtures/play, for
// tests that drive Game and its dialogs directly.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "game/Game.h"
#include "scenes/SceneRegistry.h"
#include "words/CWikiDictionary.h"

class PlaySceneFixture : public testing::Test {
protected:
    explicit PlaySceneFixture(std::string resources = std::string(VORKAL_TEST_FIXTURES) + "/play")
        : services(std::move(resources)), app(services) {
        CWikiDictionary::ResetKeyTables();
        scenes::RegisterAll(app.engine());
    }

    // Loads the play scene and runs its first frames (the dialogs hide themselves, the grid lays out).
    Game& LoadPlayScene() {
        EXPECT_TRUE(app.engine().LoadSceneNow("boardgame"));
        return CurrentGame();
    }

    // The game of the scene loaded last, after its first frames.
    Game& CurrentGame() {
        app.RunFrames(2);
        auto games = engine::FindObjectsOfType<Game>();
        EXPECT_EQ(games.size(), 1u);
        game = games.empty() ? nullptr : games.front();
        return *game;
    }

    // Loads the play scene and touches the screen.
    Game& StartGame() {
        LoadPlayScene();
        game->OnButtonTouchToStart();
        app.Frame();
        EXPECT_EQ(game->m_State, Game::State::Running);
        return *game;
    }

    // Ends the game by the pause dialog's stop, as the player would, and lets the result dialog fade in.
    void StopGame() {
        game->OnStop();
        app.AdvanceMs(1000);
        EXPECT_EQ(game->m_State, Game::State::ShowingResultsAfterTimeOver);
    }

    engine::GameObject* Find(std::string_view path) {
        for (std::size_t i = 0; i < app.engine().sceneRoot().childCount(); ++i) {
            if (engine::GameObject* found = app.engine().sceneRoot().child(i)->Find(path))
                return found;
        }
        return nullptr;
    }

    engine::HeadlessServices services;
    engine::HeadlessApp app;
    Game* game = nullptr;
};
