#pragma once
// The play scene, "boardgame": the countdown, score, input, message and definition labels, the 4 x 4
// play grid, the found-words list, the touch-to-start button, the pause and show-solutions buttons, the
// result, pause, solutions and definition dialogs, and the "Menu" navigator, all wired to Game.

#include <string_view>

#include "engine/GameObject.h"

namespace scenes {

void BuildBoardGameScene(engine::GameObject& sceneRoot);

}  // namespace scenes
