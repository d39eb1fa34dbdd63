/*
 * Drives the menu's delayed scene loads on a headless engine where each test scene holds just a
 * navigator. A test asks the menu for a level, advances the simulated clock and reads the name of
 * the active scene, so the wait and the choice of scene are observed from outside. The forced grid
 * and the interface language are kept behind process-wide instances, so they outlast the engine of
 * a single test.
 */
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CGlobalVar.h"
#include "core/CStringManager.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"

namespace {

// Scenes that hold nothing but a navigator, so that the loads can be watched.
class MainMenuTest : public testing::Test {
protected:
    MainMenuTest() : app(services) {
        for (const char* name : {"Start", "MainMenu", "boardgame", "RulesFR", "RulesEN", "Other"}) {
            app.engine().RegisterScene(name, [](engine::GameObject& root) {
                engine::GameObject::Create(std::string(MainMenu::kObjectName), &root)
                    ->AddComponent<MainMenu>();
            });
        }
        // A scene can be loaded by name only once it is registered. The frame then lets its
        // objects start before a test uses the menu.
        app.engine().LoadSceneNow("Start");
        app.Frame();
    }

    // Looks the menu up again at each call, because a scene load replaces the navigator and a kept
    // pointer would dangle. The active scene must have a menu, as the result is dereferenced
    // directly.
    MainMenu& Menu() { return *MainMenu::Find(); }
    const std::string& Scene() { return app.engine().activeSceneName(); }

    engine::HeadlessServices services;
    engine::HeadlessApp app;
};

TEST_F(MainMenuTest, LoadsAfterFourTenthsOfASecond) {
    Menu().LoadLevel("boardgame");
    app.AdvanceMs(380);
    EXPECT_EQ(Scene(), "Start");
    app.AdvanceMs(40);
    EXPECT_EQ(Scene(), "boardgame");
}

TEST_F(MainMenuTest, ANewerRequestReplacesTheWaitingOne) {
    Menu().LoadLevel("Other");
    app.AdvanceMs(100);
    Menu().LoadLevel("boardgame");
    // This is 480 ms after the first request but 380 ms after the second; the next 40 ms bring the
    // second to 420 ms, past its 400.
    app.AdvanceMs(380);
    EXPECT_EQ(Scene(), "Start") << "0.4 s after the first request nothing is loaded";
    app.AdvanceMs(40);
    EXPECT_EQ(Scene(), "boardgame");
    app.AdvanceMs(1000);
    EXPECT_EQ(Scene(), "boardgame");
}

TEST_F(MainMenuTest, ForcedGridFormSetsTheNextGrid) {
    Menu().LoadLevel("boardgame", 4, 12, 1);
    CGlobalVar* global = CGlobalVar::Instance();
    EXPECT_EQ(global->GetForcedGridFile(), 4);
    EXPECT_EQ(global->GetForcedGridNumInFile(), 12);
    EXPECT_EQ(global->GetForcedLanguageDictionary(), 1);
    app.AdvanceMs(500);
    EXPECT_EQ(Scene(), "boardgame");
    // The global object outlives this test, so the forced grid is cleared for the tests that
    // follow.
    global->ResetForcedGridFileAndNum();
}

TEST_F(MainMenuTest, RulesInTheInterfaceLanguage) {
    const std::pair<CStringManager::Lng, const char*> cases[] = {{CStringManager::Lng::French, "RulesFR"},
                                                                 {CStringManager::Lng::English, "RulesEN"}};
    for (const auto& [language, scene] : cases) {
        CStringManager::Instance()->SetLanguage(language);
        Menu().LoadLevelRules();
        app.AdvanceMs(500);
        EXPECT_EQ(Scene(), scene);
    }
}

TEST_F(MainMenuTest, FindNeedsTheMenuObjectAndItsNavigator) {
    EXPECT_NE(MainMenu::Find(), nullptr);
    app.engine().RegisterScene("Bare",
                               [](engine::GameObject& root) { engine::GameObject::Create("Menu", &root); });
    app.engine().LoadSceneNow("Bare");
    EXPECT_EQ(MainMenu::Find(), nullptr);
}

}  // namespace
