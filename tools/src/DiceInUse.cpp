#include "DiceInUse.h"

namespace datatool {

namespace {

// Every tracing of word[at..] from `cell` with `visited` taken: adds the cells of the ones that complete.
// Returns whether one did.
bool Trace(const Board& board, std::string_view word, std::size_t at, int cell, std::uint32_t visited,
           std::uint32_t& used) {
    if (board[static_cast<std::size_t>(cell)] != word[at]) {
        return false;
    }
    visited |= 1u << cell;
    if (at + 1 == word.size()) {
        used |= visited;
        return true;
    }
    bool any = false;
    for (std::uint32_t around = NeighbourMask(cell) & ~visited; around; around &= around - 1) {
        // A die already counted needs no second tracing through it, but the others on the way might.
        any |= Trace(board, word, at + 1, __builtin_ctz(around), visited, used);
    }
    return any;
}

}  // namespace

std::uint32_t DiceInUse(const Board& board, const std::vector<std::string_view>& words) {
    std::uint32_t used = 0;
    for (const std::string_view word : words) {
        if (word.empty()) {
            continue;
        }
        for (int cell = 0; cell < kBoardCells && used != kAllDice; ++cell) {
            Trace(board, word, 0, cell, 0, used);
        }
        if (used == kAllDice) {
            break;
        }
    }
    return used;
}

std::uint32_t DiceInUse(const Board& board, const std::vector<std::uint32_t>& words, const Lexicon& lexicon) {
    std::vector<std::string_view> spelled;
    spelled.reserve(words.size());
    for (const auto index : words) {
        spelled.emplace_back(lexicon.Word(index));
    }
    return DiceInUse(board, spelled);
}

}  // namespace datatool
