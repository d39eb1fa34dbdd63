#pragma once
// The card of one previous game on the statistics page (the template CPreviousGamesGrid copies): its
// rank and grid on the left; its score and words found, then its settings and date, on the right, with the
// replay button in the corner; along the bottom, the board's code (and whether it was the grid of the day).
// Marked with a ring when it is the game just played.

#include "engine/GameObject.h"

namespace scenes {

inline constexpr float kPreviousGameCardHeight = 430;

engine::GameObject* MakePreviousGameCard(engine::GameObject* parent);

}  // namespace scenes
