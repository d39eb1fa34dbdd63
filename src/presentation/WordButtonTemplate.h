#pragma once
// The word button template of the found-words lists: a factory for a button with a text label child, pivot
// and anchors at its top-left corner, together with the size and scale of what it builds, so that a list
// reads the template's size without building one.

#include <functional>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

struct WordButtonTemplate {
    // Builds a fresh button under `parent` and returns it.
    std::function<engine::GameObject*(engine::GameObject* parent)> Instantiate;
    // The width and height of a built button, and its scale.
    engine::Vec2 m_Size;
    engine::Vec2 m_Scale{1, 1};
};

// The look of the game's word buttons.
struct WordButtonLook {
    engine::Vec2 size{60, 26};
    float fontSize = 20;
    // The label's left edge inside the button.
    float labelOffsetX = 4;
    // Dark enough that the highlighted (newest) word's orange reads on it.
    engine::Color background = engine::Color::FromRGBA8(36, 52, 82);
    float cornerRadius = 0;
};

WordButtonTemplate MakeWordButtonTemplate(const WordButtonLook& look = {});
