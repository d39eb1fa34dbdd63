#pragma once
// Sixteen six-faced letter dice. A board is rolled by shuffling the dice over the cells and throwing each.

#include <array>
#include <string_view>

#include "Board.h"
#include "Rng.h"

namespace datatool {

class DiceSet {
public:
    using Die = std::array<char, 6>;

    // `faces`: 16 words of 6 letters A to Z separated by spaces.
    static DiceSet FromFaces(std::string_view faces);
    // The classic English set; its Q face is a plain Q, so QU words need a U beside it.
    static const DiceSet& English();
    // Our French set, with faces in proportion to letter frequencies in the French word list.
    static const DiceSet& French();

    Board Roll(Rng& rng) const;
    const std::array<Die, kBoardCells>& Dice() const { return m_Dice; }

private:
    std::array<Die, kBoardCells> m_Dice{};
};

}  // namespace datatool
