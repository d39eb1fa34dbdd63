#pragma once
// "KitDemo" (debug builds): a page made only from the screen kit's makers, to look at the kit's controls
// together and to test them as a whole scene.

#include <string_view>

#include "engine/GameObject.h"

namespace scenes {

inline constexpr std::string_view kKitDemoScene = "KitDemo";

void BuildKitDemoScene(engine::GameObject& sceneRoot);

}  // namespace scenes
