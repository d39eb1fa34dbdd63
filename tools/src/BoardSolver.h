#pragma once
// Finds every word of a lexicon that can be traced on a board: a path of neighbouring cells, each cell used
// once. One solver per thread: it owns the per-board scratch state, while the lexicon is shared read-only.

#include <cstdint>
#include <vector>

#include "Board.h"
#include "Lexicon.h"

namespace datatool {

class BoardSolver {
public:
    explicit BoardSolver(const Lexicon& lexicon);

    // The lexicon's indices of the words on the board, each once, ascending (so in alphabetical order);
    // valid until the next call.
    const std::vector<std::uint32_t>& Solve(const Board& board);

private:
    // One path of the search: the lexicon entry its letters lead to, its cells and where it ends.
    struct Path {
        std::uint32_t node;
        std::uint32_t wordIndex;  // sum of the word offsets along the path, without this node's own
        std::uint16_t visited;    // a bit per cell on the path
        std::uint16_t cell;       // the last one
    };

    void SearchLevel(const Path* paths, std::size_t count, int length);
    void Extend(const Path& path, Path* __restrict out, std::size_t& count);
    template <int Slots>
    static std::size_t ExtendSlots(std::uint32_t letters, std::uint32_t firstChild, std::uint32_t wordIndex,
                                   std::uint32_t visited, const std::uint8_t* __restrict cells,
                                   const std::uint8_t* __restrict cellLetters, Path* __restrict out);
    void Record(std::uint32_t wordIndex, std::uint32_t isWord);
    void CollectFound();

    const Lexicon::Node* m_Nodes;
    // Per board: the letter of each neighbour slot of each cell; unused slots hold a letter no node has.
    std::uint8_t m_NeighbourLetters[kBoardCells][8] = {};
    // Per board: the letters of all neighbours of each cell.
    std::uint32_t m_LettersAround[kBoardCells] = {};
    // The paths of each length being extended; index = number of letters.
    std::vector<std::vector<Path>> m_Levels;
    // Words found on this board: a bit per word and a bit per 64 words, so they come out sorted and
    // without repeats, and only the touched words need clearing afterwards.
    std::vector<std::uint64_t> m_FoundBits;
    std::vector<std::uint64_t> m_FoundBlocks;
    std::vector<std::uint32_t> m_Found;
};

}  // namespace datatool
