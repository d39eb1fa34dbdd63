#include "scenes/SceneRegistry.h"

#include <string>

#include "game/CCanvasGridUI.h"
#include "game/Game.h"
#include "menus/StartDictionary.h"
#include "scenes/BoardGameScene.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
    engine.RegisterScene(std::string(kBoardGameScene), BuildBoardGameScene);
}

void PrepareStart(const engine::Engine& engine) {
    if (!engine.HasScene("MainMenu"))
        ChooseDictionaryAtStart();
}

std::string_view FirstScene(const engine::Engine& engine) {
    if (engine.HasScene("MainMenu"))
        return "MainMenu";
    return kBoardGameScene;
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
