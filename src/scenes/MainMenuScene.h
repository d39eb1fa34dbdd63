#pragma once
// The main menu scene, "MainMenu", where the game opens: the words found so far, PLAY and the buttons to
// the best scores, the rules and the dictionary, the dictionary in force, and icon buttons to the settings
// and about pages, all going through the scene's "Menu" navigator.

#include "engine/GameObject.h"

namespace scenes {

void BuildMainMenuScene(engine::GameObject& sceneRoot);

}  // namespace scenes
