#include "scenes/SceneRegistry.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
    (void)engine;
}

std::string_view FirstScene(const engine::Engine& engine) {
    if (engine.HasScene("MainMenu"))
        return "MainMenu";
    return "boardgame";
}

std::optional<std::vector<engine::Vec2>> TracePathOnPlayGrid(std::string_view word) {
    (void)word;
    return std::nullopt;
}

}  // namespace scenes
