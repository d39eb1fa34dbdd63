#pragma once
// The settings page scene, "Settings": a caption and a dropdown for each of the game length, the letter
// orientation, the minimum word length, the order of the found words and the dictionary; the sound
// effects button with its two icons; the defaults button and PLAY.

#include "engine/GameObject.h"

namespace scenes {

void BuildSettingsScene(engine::GameObject& sceneRoot);

}  // namespace scenes
