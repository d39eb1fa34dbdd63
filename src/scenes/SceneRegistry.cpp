/*
 * Ties scene names to the functions that build them, and answers what a start or a script needs to
 * know about the scenes. RegisterAll has to run before FirstScene, which looks at what the engine
 * has registered.
 */
#include "scenes/SceneRegistry.h"

#include <string>

#include "core/SceneNames.h"
#include "game/CCanvasGridUI.h"
#include "game/Game.h"
#include "menus/StartDictionary.h"
#include "scenes/AboutScene.h"
#include "scenes/BoardGameScene.h"
#include "scenes/DictionaryScene.h"
#include "scenes/KitDemoScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/RulesScene.h"
#include "scenes/SettingsScene.h"
#include "scenes/StatisticsScene.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
    engine.RegisterScene(std::string(scene_names::kBoardGame), BuildBoardGameScene);
    engine.RegisterScene(std::string(scene_names::kDictionary), BuildDictionaryScene);
    engine.RegisterScene(std::string(scene_names::kMainMenu), BuildMainMenuScene);
    engine.RegisterScene(std::string(scene_names::kSettings), BuildSettingsScene);
    engine.RegisterScene(std::string(scene_names::kAbout), BuildAboutScene);
    engine.RegisterScene(std::string(scene_names::kRulesEN), BuildRulesENScene);
    engine.RegisterScene(std::string(scene_names::kRulesFR), BuildRulesFRScene);
    engine.RegisterScene(std::string(scene_names::kStatistics), BuildStatisticsScene);
#ifndef NDEBUG
    // Registered only in builds without NDEBUG, so code for release builds cannot count on this
    // scene.
    engine.RegisterScene(std::string(kKitDemoScene), BuildKitDemoScene);
#endif
}

void PrepareStart(const engine::Engine&) {
    // The main menu makes the same choice each time it opens; made here too, a start on another scene
    // (--scene boardgame) plays the stored dictionary and not the one the process starts with.
    ChooseDictionaryAtStart();
}

std::string_view FirstScene(const engine::Engine& engine) {
    // Asked before RegisterAll, this would find no main menu and fall back to the play scene.
    if (engine.HasScene(scene_names::kMainMenu))
        return scene_names::kMainMenu;
    return scene_names::kBoardGame;
}

std::optional<std::vector<engine::Vec2>> TracePathOnPlayGrid(std::string_view word) {
    // An empty word has no path, so the scene is not searched for one.
    if (word.empty())
        return std::nullopt;
    // The first Game that has a grid decides: if the word is not on that grid, no other one is
    // tried.
    for (Game* game : engine::FindObjectsOfType<Game>()) {
        if (game->m_GridCanvasUI)
            return game->m_GridCanvasUI->FindPathCentres(word);
    }
    return std::nullopt;
}

}  // namespace scenes
