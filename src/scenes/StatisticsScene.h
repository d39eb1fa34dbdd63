#pragma once
// "Statistics": the running totals and the ten best games, each replayable.

#include "engine/GameObject.h"

namespace scenes {

void BuildStatisticsScene(engine::GameObject& sceneRoot);

}  // namespace scenes
