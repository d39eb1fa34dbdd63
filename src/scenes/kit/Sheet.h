#pragma once
// A sheet of paper for reading text (the about page's paragraphs): a rounded paper panel whose height
// follows its contents, which it stacks in a column inside the theme's margins. Labels on it are made with
// OnSurface::Paper.

#include <string>

#include "engine/GameObject.h"

namespace scenes::kit {

engine::GameObject* MakeSheet(std::string name, engine::GameObject* parent);

}  // namespace scenes::kit
