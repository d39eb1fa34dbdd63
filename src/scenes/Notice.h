#pragma once
// A line over every scene for what the player must know before anything else (the game's data is
// missing, and how to build it): a persistent screen canvas drawn over the scenes, that takes no touch.

#include <string_view>

#include "engine/Engine.h"

namespace scenes {

// Shows `text` at the top of the screen from now on, as the label "UITextNotice".
void ShowNotice(engine::Engine& engine, std::string_view text);

}  // namespace scenes
