#pragma once
// Layout helpers: columns that stack their children, and what a child may ask of its column.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine {
class LayoutElement;
}

namespace scenes::kit {

// A column stretched over `parent` that stacks its children from the top inside `padding`,
// `spacing` apart, each stretched across it and as tall as it is made.
engine::GameObject* MakeColumn(std::string name, engine::GameObject* parent, float spacing,
                               engine::RectOffset padding = {});

// In a column: the child takes `height` instead of its own.
engine::LayoutElement* SetHeight(engine::GameObject& child, float height);
// In a column: the child takes the height left over by the others (shared with other flexible children).
engine::LayoutElement* FillRemainingHeight(engine::GameObject& child);
// Empty room of `height` in a column.
engine::GameObject* MakeSpacer(engine::GameObject* column, float height);

// Keeps the control's size and puts it at the middle of its parent's right edge (a toggle in a row).
void PlaceAtEnd(engine::GameObject& control);
// The same at the middle of its parent's left edge.
void PlaceAtStart(engine::GameObject& control);

// A row `height` tall cut across into `count` slots of equal width, `gap` apart ("name/Slot0", ...), for
// controls side by side: make each control in its slot and Stretch() it.
std::vector<engine::GameObject*> MakeRowOfSlots(std::string name, engine::GameObject* parent, float height,
                                                int count, float gap);

}  // namespace scenes::kit
