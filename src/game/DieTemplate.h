#pragma once
// The die template: a fresh die object (a UI image showing a letter) built under a parent. The grid display
// sizes, places, turns and names each copy itself.

#include <functional>

namespace engine {
class GameObject;
}

// Builds one die under `parent` (the loaded scene when null) and returns it.
using DieTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

// The game's die: a centred, pivoted-at-centre image in the default tint that lets touches through, so a
// screen-wide button under the grid (touch to start) still gets them; the tracer reads the raw pointer.
engine::GameObject* MakeDie(engine::GameObject* parent);
