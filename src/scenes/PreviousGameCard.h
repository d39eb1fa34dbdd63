#pragma once
// The card of one previous game on the statistics page (the template CPreviousGamesGrid copies): its
// rank and grid on the left; its score and words found, then its settings and date, on the right, with the
// replay button in the corner. Marked with a ring when it is the game just played.

#include "engine/GameObject.h"

namespace scenes {

inline constexpr float kPreviousGameCardHeight = 380;

engine::GameObject* MakePreviousGameCard(engine::GameObject* parent);

}  // namespace scenes
