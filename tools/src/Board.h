#pragma once
// A 4 x 4 board as the game stores it: 16 upper-case letters row by row, index = column + 4 * row.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace datatool {

inline constexpr int kBoardSide = 4;
inline constexpr int kBoardCells = kBoardSide * kBoardSide;

using Board = std::array<char, kBoardCells>;

// The board of a text of exactly 16 letters A to Z (trailing white space ignored), or nothing.
std::optional<Board> ParseBoard(std::string_view text);
std::string BoardToString(const Board& board);

// The game shows a grid mirrored at random, so a grid and its mirrors are the same grid to the player.
Board MirrorTopBottom(const Board& board);
Board MirrorLeftRight(const Board& board);
// The smallest of the grid and its three mirrors, in letter order: one key for all four.
Board CanonicalForm(const Board& board);

// Bit j is set when cell j touches cell `cell` (the eight surrounding cells, never the cell itself).
std::uint32_t NeighbourMask(int cell);

}  // namespace datatool
