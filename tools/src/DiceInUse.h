#pragma once
// Which dice of a board some solution uses: a die that no word passes through is dead weight on the board
// (a lone Q), and a grid with one is not shipped.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Board.h"
#include "Lexicon.h"

namespace datatool {

// A bit per cell (bit i = cell i) of the cells that at least one tracing of one of the words passes through.
std::uint32_t DiceInUse(const Board& board, const std::vector<std::string_view>& words);
std::uint32_t DiceInUse(const Board& board, const std::vector<std::uint32_t>& words, const Lexicon& lexicon);

constexpr std::uint32_t kAllDice = (1u << kBoardCells) - 1;

}  // namespace datatool
