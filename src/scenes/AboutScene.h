#pragma once
// The about page scene, "About": the paragraph about the game and its maker, the paragraph about the
// definitions with the data's sources, the Wiktionary, licence and maker's site links, the contact button
// and the button back to the main menu.

#include "engine/GameObject.h"

namespace scenes {

void BuildAboutScene(engine::GameObject& sceneRoot);

}  // namespace scenes
