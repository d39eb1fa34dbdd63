#pragma once
// Every scene of the game, registered by name, and what the script runner needs to know about them.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace scenes {

// Registers every scene builder of the game with the engine.
void RegisterAll(engine::Engine& engine);

// What the app does once before its first scene, whichever it is: the start-up dictionary choice (the
// main menu makes it again each time it opens).
void PrepareStart(const engine::Engine& engine);

// The scene the game opens on: the main menu once it exists, else the play scene.
std::string_view FirstScene(const engine::Engine& engine);

// Screen points through the centres of a path of dice on the play grid of the loaded scene that spells
// `word`, or nothing when there is no play grid or no such path.
std::optional<std::vector<engine::Vec2>> TracePathOnPlayGrid(std::string_view word);

}  // namespace scenes
