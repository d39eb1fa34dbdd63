#include "BoardSolver.h"

#include <algorithm>
#include <array>

namespace datatool {

namespace {

constexpr std::uint8_t kPadCell = kBoardCells;
// Above the 26 letter bits and below the terminal flag: no node continues with it.
constexpr std::uint8_t kNoLetter = 27;
// A path adds at most eight.
constexpr std::size_t kMaxExtensions = 8;
// Paths extended together; an ordinary board has a few hundred in all.
constexpr std::size_t kChunk = 1024;

// The up to eight neighbours of each cell, padded with kPadCell, so extending a path has a fixed trip count.
const std::array<std::array<std::uint8_t, 8>, kBoardCells> kNeighbourCells = [] {
    std::array<std::array<std::uint8_t, 8>, kBoardCells> table{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        table[cell].fill(kPadCell);
        int slot = 0;
        for (std::uint32_t around = NeighbourMask(cell); around; around &= around - 1) {
            table[cell][slot++] = static_cast<std::uint8_t>(__builtin_ctz(around));
        }
    }
    return table;
}();

const std::array<std::uint8_t, kBoardCells> kNeighbourCount = [] {
    std::array<std::uint8_t, kBoardCells> table{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        table[cell] = static_cast<std::uint8_t>(__builtin_popcount(NeighbourMask(cell)));
    }
    return table;
}();

}  // namespace

// Writes a path for every slot and keeps (advances past) only those whose neighbour is free and holds a
// letter that continues the word: no branch depends on the board.
template <int Slots>
inline std::size_t BoardSolver::ExtendSlots(std::uint32_t letters, std::uint32_t firstChild,
                                            std::uint32_t wordIndex, std::uint32_t visited,
                                            const std::uint8_t* __restrict cells,
                                            const std::uint8_t* __restrict cellLetters,
                                            Path* __restrict out) {
    std::size_t added = 0;
#pragma GCC unroll 8
    for (int slot = 0; slot < Slots; ++slot) {
        const std::uint32_t to = cells[slot];
        const std::uint32_t letter = cellLetters[slot];
        const std::uint32_t ok = (letters >> letter) & ~(visited >> to) & 1u;
        out[added] = {
            firstChild + static_cast<std::uint32_t>(__builtin_popcount(letters & ((1u << letter) - 1))),
            wordIndex, static_cast<std::uint16_t>(visited | (1u << to)), static_cast<std::uint16_t>(to)};
        added += ok;
    }
    return added;
}

BoardSolver::BoardSolver(const Lexicon& lexicon)
    : m_Nodes(lexicon.Nodes()),
      m_Levels(kBoardCells + 1),
      m_FoundBits((lexicon.WordCount() + 63) / 64 + 1, 0),
      m_FoundBlocks((m_FoundBits.size() + 63) / 64, 0) {}

// The search runs level by level (all paths of n letters, then of n + 1) rather than depth first: the
// paths of one level are independent, so the lexicon entries they need are fetched ahead while earlier
// paths are extended, instead of one cache miss after another. Extending a path tests every neighbour of
// its cell without branching; on boards never seen before, data-dependent branches and cache misses are
// what cost most.
const std::vector<std::uint32_t>& BoardSolver::Solve(const Board& board) {
    std::uint8_t letterOfCell[kBoardCells + 1];
    for (int cell = 0; cell < kBoardCells; ++cell) {
        letterOfCell[cell] = static_cast<std::uint8_t>(board[cell] - 'A');
    }
    letterOfCell[kPadCell] = kNoLetter;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        std::uint32_t around = 0;
        for (int slot = 0; slot < 8; ++slot) {
            const std::uint8_t letter = letterOfCell[kNeighbourCells[cell][slot]];
            m_NeighbourLetters[cell][slot] = letter;
            around |= (1u << letter) & Lexicon::kLetterBits;
        }
        m_LettersAround[cell] = around;
    }

    const Lexicon::Node& root = m_Nodes[Lexicon::kRoot];
    std::vector<Path>& first = m_Levels[1];
    first.resize(kBoardCells);
    std::size_t count = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const int letter = letterOfCell[cell];
        first[count] = {Lexicon::Child(root, letter), 0, static_cast<std::uint16_t>(1u << cell),
                        static_cast<std::uint16_t>(cell)};
        count += (root.letters >> letter) & 1u;
    }
    SearchLevel(first.data(), count, 1);
    CollectFound();
    return m_Found;
}

// Extends the paths of `length` letters into those one letter longer, and goes on with them. A level is
// taken in chunks, each searched to the end before the next: boards and word lists that make millions of
// paths (a board of one letter against every string of it) then need a bounded buffer per length.
void BoardSolver::SearchLevel(const Path* paths, std::size_t count, int length) {
    if (length >= kBoardCells) {
        // A 16-letter path covers the board: it can only end a word.
        for (std::size_t i = 0; i < count; ++i) {
            const Lexicon::Node node = m_Nodes[paths[i].node];
            Record(paths[i].wordIndex + node.wordOffset, node.letters >> 31);
        }
        return;
    }
    std::vector<Path>& next = m_Levels[static_cast<std::size_t>(length) + 1];
    if (next.size() < kChunk * kMaxExtensions) {
        next.resize(kChunk * kMaxExtensions);
    }
    constexpr std::size_t kAhead = 8;
    for (std::size_t start = 0; start < count; start += kChunk) {
        const std::size_t end = std::min(count, start + kChunk);
        std::size_t nextCount = 0;
        for (std::size_t i = start; i < std::min(end, start + kAhead); ++i) {
            __builtin_prefetch(&m_Nodes[paths[i].node]);
        }
        for (std::size_t i = start; i < end; ++i) {
            if (i + kAhead < end) {
                __builtin_prefetch(&m_Nodes[paths[i + kAhead].node]);
            }
            Extend(paths[i], next.data(), nextCount);
        }
        if (nextCount > 0) {
            SearchLevel(next.data(), nextCount, length + 1);
        }
    }
}

inline void BoardSolver::Extend(const Path& path, Path* __restrict out, std::size_t& count) {
    const Lexicon::Node node = m_Nodes[path.node];
    const std::uint32_t wordIndex = path.wordIndex + node.wordOffset;
    Record(wordIndex, node.letters >> 31);
    const std::uint32_t letters = node.letters;
    // Nearly half the paths lead nowhere: no letter around the cell continues them. One test (a branch,
    // but a cheap one to get wrong) spares them the eight slots.
    if ((letters & m_LettersAround[path.cell]) == 0) {
        return;
    }
    const std::uint8_t* __restrict cells = kNeighbourCells[path.cell].data();
    const std::uint8_t* __restrict cellLetters = m_NeighbourLetters[path.cell];
    // Corners have three neighbours, edges five, the middle eight: three fixed-length loops rather than
    // eight slots for every cell.
    Path* __restrict to = out + count;
    switch (kNeighbourCount[path.cell]) {
        case 3:
            count +=
                ExtendSlots<3>(letters, node.firstChild, wordIndex, path.visited, cells, cellLetters, to);
            break;
        case 5:
            count +=
                ExtendSlots<5>(letters, node.firstChild, wordIndex, path.visited, cells, cellLetters, to);
            break;
        default:
            count +=
                ExtendSlots<8>(letters, node.firstChild, wordIndex, path.visited, cells, cellLetters, to);
            break;
    }
}

// `isWord` is 0 or 1. Marking without a branch: whether a path ends a word is as good as random.
// A path that ends no word still has a valid index (of the first word below it), so the write is safe.
void BoardSolver::Record(std::uint32_t wordIndex, std::uint32_t isWord) {
    m_FoundBits[wordIndex >> 6] |= std::uint64_t{isWord} << (wordIndex & 63);
    m_FoundBlocks[wordIndex >> 12] |= std::uint64_t{isWord} << ((wordIndex >> 6) & 63);
}

void BoardSolver::CollectFound() {
    m_Found.clear();
    for (std::size_t block = 0; block < m_FoundBlocks.size(); ++block) {
        for (std::uint64_t words = m_FoundBlocks[block]; words; words &= words - 1) {
            const std::size_t word = block * 64 + static_cast<std::size_t>(__builtin_ctzll(words));
            for (std::uint64_t bits = m_FoundBits[word]; bits; bits &= bits - 1) {
                m_Found.push_back(
                    static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))));
            }
            m_FoundBits[word] = 0;
        }
        m_FoundBlocks[block] = 0;
    }
}

}  // namespace datatool
