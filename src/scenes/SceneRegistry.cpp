#include "scenes/SceneRegistry.h"

#include <string>

#include "core/SceneNames.h"
#include "game/CCanvasGridUI.h"
#include "game/Game.h"
#include "menus/StartDictionary.h"
#include "scenes/BoardGameScene.h"
#include "scenes/KitDemoScene.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
    engine.RegisterScene(std::string(scene_names::kBoardGame), BuildBoardGameScene);
#ifndef NDEBUG
    engine.RegisterScene(std::string(kKitDemoScene), BuildKitDemoScene);
#endif
}

void PrepareStart(const engine::Engine& engine) {
    if (!engine.HasScene(scene_names::kMainMenu))
        ChooseDictionaryAtStart();
}

std::string_view FirstScene(const engine::Engine& engine) {
    if (engine.HasScene(scene_names::kMainMenu))
        return scene_names::kMainMenu;
    return scene_names::kBoardGame;
}

std::optional<std::vector<engine::Vec2>> TracePathOnPlayGrid(std::string_view word) {
    if (word.empty())
        return std::nullopt;
    for (Game* game : engine::FindObjectsOfType<Game>()) {
        if (game->m_GridCanvasUI)
            return game->m_GridCanvasUI->FindPathCentres(word);
    }
    return std::nullopt;
}

}  // namespace scenes
