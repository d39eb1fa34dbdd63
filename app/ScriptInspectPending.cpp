// Stand-ins for the script runner's scene inspection, used only while the engine's own version is not in
// the tree (app/CMakeLists.txt adds this file then). They answer as if the scene had no UI.

#include "engine/headless/ScriptRunner.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 ScreenCenterOf(GameObject& object) {
    return object.rectTransform().anchoredPosition;
}

std::optional<std::string> LabelTextOf(GameObject& object) {
    (void)object;
    return std::nullopt;
}

std::string DumpSceneJson(Engine& engine) {
    (void)engine;
    return "{}\n";
}

}  // namespace engine
