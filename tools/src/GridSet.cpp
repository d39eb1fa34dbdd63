/*
 * Rolls boards in batches, solves each batch across threads, then sifts it on the calling thread
 * until enough grids are kept. The random stream and the set of known boards are touched only
 * outside the parallel part, which makes the result independent of thread timing. The kept grids
 * can then be written out file by file as pairs of lines, and such text can be split back into
 * entries.
 */
#include "GridSet.h"

#include <set>

#include "BoardSolver.h"
#include "DataError.h"
#include "DiceInUse.h"
#include "ParallelFor.h"
#include "Rng.h"
#include "WordScore.h"

namespace datatool {

namespace {

// Candidates are rolled in fixed batches from one stream and judged in roll order, so the threads only
// share out the solving and never change which grids are kept.
constexpr std::size_t kBatch = 4096;
// A floor that rejects nearly everything means the word list does not suit it; stop rather than spin.
constexpr std::uint64_t kMaxRollsPerGrid = 200;

}  // namespace

GridSet RollGridSet(const GridSetSpec& plan, const DiceSet& dice, const Lexicon& lexicon, int threads) {
    const auto wanted =
        static_cast<std::size_t>(plan.fileCount) * static_cast<std::size_t>(plan.gridsPerFile);
    GridSet set;
    set.grids.reserve(wanted);
    Rng rng(plan.seed);
    std::set<Board> seen;
    std::vector<Board> batch(kBatch);
    std::vector<std::vector<std::uint32_t>> solutions(kBatch);
    // One solver per worker, so no two threads work with the same one; a thread count of zero or
    // less still gets one.
    std::vector<BoardSolver> solvers;
    for (int t = 0; t < std::max(1, threads); ++t) {
        solvers.emplace_back(lexicon);
    }
    while (set.grids.size() < wanted) {
        // Checked once per batch, so the limit can be overshot: for 100 grids it is 20000 rolls,
        // and the error comes after five batches, at 20480.
        if (set.rolled > kMaxRollsPerGrid * std::max<std::size_t>(wanted, 1)) {
            throw DataError(plan.folder + ": only " + std::to_string(set.grids.size()) + " of " +
                            std::to_string(wanted) + " grids pass the quality floor after " +
                            std::to_string(set.rolled) + " rolls");
        }
        // The whole batch is rolled before any solving, so the stream is drawn in a fixed order.
        for (auto& board : batch) {
            board = dice.Roll(rng);
        }
        ParallelFor(kBatch, threads, [&](int worker, std::size_t begin, std::size_t end) {
            BoardSolver& solver = solvers[static_cast<std::size_t>(worker)];
            for (std::size_t i = begin; i < end; ++i) {
                // Each index belongs to one worker's range, so the writes need no lock.
                solutions[i] = solver.Solve(batch[i]);
            }
        });
        // Stops as soon as the set is full. The rest of the last batch is neither judged nor
        // counted in rolled.
        for (std::size_t i = 0; i < kBatch && set.grids.size() < wanted; ++i) {
            ++set.rolled;
            const auto& words = solutions[i];
            int longWords = 0;
            int score = 0;
            for (const auto index : words) {
                const std::size_t length = lexicon.WordLength(index);
                longWords += static_cast<int>(length) >= plan.floor.longLength ? 1 : 0;
                score += WordScore(length);
            }
            // The counts come first as they are cheap; tracing every word over the board is left
            // to those that pass. A board is counted under the first test it fails.
            if (static_cast<int>(words.size()) < plan.floor.minWords || longWords < plan.floor.minLongWords) {
                ++set.rejectedWeak;
                continue;
            }
            // Every die counts: a die no solution passes through is dead weight (a lone Q).
            if (plan.floor.everyDieUsed && DiceInUse(batch[i], words, lexicon) != kAllDice) {
                ++set.rejectedDeadDie;
                continue;
            }
            // Only boards that passed the floor are remembered. The canonical form makes a
            // mirrored board collide with the one already kept.
            if (!seen.insert(CanonicalForm(batch[i])).second) {
                ++set.rejectedRepeat;
                continue;
            }
            set.grids.push_back({batch[i], words, score});
        }
    }
    return set;
}

// File numbers start at 0: with 50 grids per file, file 2 holds grids 100 to 149. A set too short
// for the file makes at() throw std::out_of_range.
std::string FormatGridFile(const GridSet& set, const GridSetSpec& plan, int file, const Lexicon& lexicon) {
    std::string text;
    const auto first = static_cast<std::size_t>(file) * static_cast<std::size_t>(plan.gridsPerFile);
    for (std::size_t g = first; g < first + static_cast<std::size_t>(plan.gridsPerFile); ++g) {
        const Grid& grid = set.grids.at(g);
        text.append(grid.letters.begin(), grid.letters.end());
        text += '\n';
        for (std::size_t w = 0; w < grid.words.size(); ++w) {
            if (w > 0) {
                text += ' ';
            }
            text += lexicon.Word(grid.words[w]);
        }
        text += '\n';
    }
    return text;
}

// Lines are taken in pairs, letters then solutions. Text after the last line feed and a final line
// without a partner are ignored.
std::vector<GridFileEntry> ParseGridFile(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    std::vector<GridFileEntry> entries;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        GridFileEntry entry{lines[i], {}};
        const std::string& solutions = lines[i + 1];
        std::size_t from = 0;
        for (;;) {
            const std::size_t space = solutions.find(' ', from);
            // Without a further space the count is npos - from, which substr cuts to the end of
            // the line.
            entry.solutions.push_back(solutions.substr(from, space - from));
            if (space == std::string::npos) {
                break;
            }
            from = space + 1;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace datatool
