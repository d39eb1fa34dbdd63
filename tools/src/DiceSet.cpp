#include "DiceSet.h"

#include <stdexcept>

namespace datatool {

DiceSet DiceSet::FromFaces(std::string_view faces) {
    DiceSet set;
    std::size_t pos = 0;
    for (int die = 0; die < kBoardCells; ++die) {
        for (int face = 0; face < 6; ++face) {
            if (pos >= faces.size() || faces[pos] < 'A' || faces[pos] > 'Z') {
                throw std::invalid_argument("dice faces: expected 16 groups of 6 letters A-Z");
            }
            set.m_Dice[die][face] = faces[pos++];
        }
        if (pos < faces.size() && faces[pos] == ' ') {
            ++pos;
        }
    }
    if (pos != faces.size()) {
        throw std::invalid_argument("dice faces: expected 16 groups of 6 letters A-Z");
    }
    return set;
}

const DiceSet& DiceSet::English() {
    static const DiceSet set = FromFaces(
        "AAEEGN ABBJOO ACHOPS AFFKPS AOOTTW CIMOTU DEILRX DELRVY "
        "DISTTY EEGHNW EEINSU EHRTVW EIOSST ELRTTY HIMNQU HLNNRZ");
    return set;
}

// 96 faces shared out by the letter frequencies of the French list's words of 3 to 16 letters (E 14,
// A I S 9, R 8, N T 7, O 6, L U 4, C 3, M D P 2), with one face for each rarer letter but K and W, which
// French words hardly use. The faces were dealt in turn over the 16 dice, most frequent letter first, so
// no die repeats a letter and the vowels spread evenly; Q then changed places with G so that it never
// shares a die with the U it needs beside it.
const DiceSet& DiceSet::French() {
    static const DiceSet set = FromFaces(
        "EASROM EASNOM EASNOD EASNOD EASNOP EASNLP EASNLQ EISNLB "
        "EISTLF EIRTUH EIRTUV EIRTUG EIRTUZ EIRTCJ AIRTCX AIROCY");
    return set;
}

Board DiceSet::Roll(Rng& rng) const {
    std::array<int, kBoardCells> order{};
    for (int i = 0; i < kBoardCells; ++i) {
        order[i] = i;
    }
    // Fisher-Yates: every placement of the dice equally likely.
    for (int i = kBoardCells - 1; i > 0; --i) {
        const auto j = static_cast<int>(rng.Below(static_cast<std::uint32_t>(i + 1)));
        std::swap(order[i], order[j]);
    }
    Board board{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        board[cell] = m_Dice[order[cell]][rng.Below(6)];
    }
    return board;
}

}  // namespace datatool
