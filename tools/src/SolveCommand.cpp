/*
 * Reads boards as text lines, solves them in parallel against a user's word list, and prints
 * either the words of each board or, with --bench, one line of totals and speed. All input is read
 * and the lexicon built before the workers start, so they share only data that no longer changes.
 * Each worker has its own solver and writes to its own slots, and the output is put together after
 * they have joined, in input order whatever the thread count.
 */
#include "SolveCommand.h"

#include <chrono>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <thread>

#include <fmt/format.h>

#include "Board.h"
#include "BoardSolver.h"
#include "CommandLine.h"
#include "DataError.h"
#include "Lexicon.h"
#include "ParallelFor.h"
#include "TextFile.h"
#include "WordScore.h"
#include "WordSources.h"

namespace datatool {

namespace {

// A board without words gives an empty string, which still prints as a line, so output lines stay
// matched to the accepted boards.
std::string JoinWords(const Lexicon& lexicon, const std::vector<std::uint32_t>& found) {
    std::string line;
    for (const auto index : found) {
        if (!line.empty()) {
            line += ' ';
        }
        line += lexicon.Word(index);
    }
    return line;
}

}  // namespace

int RunSolveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    const CommandLine options(args, {"--dict", "--min-length", "--threads"}, {"--bench"});
    const auto dictPath = options.Value("--dict");
    if (!dictPath) {
        throw DataError("solve needs --dict FILE");
    }
    const int minLength = static_cast<int>(options.Number("--min-length", 3, 1, kBoardCells));
    const int threads = static_cast<int>(options.Number("--threads", 1, 1, 256));
    const bool bench = options.Has("--bench");

    std::size_t skippedWords = 0;
    const WordList words = ParseUserWordList(ReadWholeFile(*dictPath), skippedWords);
    if (skippedWords > 0) {
        err << "vorkal-data: " << skippedWords << " lines of " << *dictPath
            << " are not words of A-Z; skipped\n";
    }

    std::vector<Board> boards;
    bool badInput = false;
    std::string line;
    // Blank lines are passed over silently but still counted, so the number in a message matches
    // the input.
    for (std::size_t lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // A rejected line gets no output line of its own; it is reported on err and turns the exit
        // code to 1.
        if (auto board = ParseBoard(line)) {
            boards.push_back(*board);
        } else {
            err << "vorkal-data: input line " << lineNumber << " is not a board of 16 letters A-Z; skipped\n";
            badInput = true;
        }
    }

    // The lexicon keeps a pointer to the list instead of a copy, so `words` must outlive it. Words
    // longer than the board has cells are left out.
    const Lexicon lexicon(words, minLength, kBoardCells);

    // Sized up front so that workers can store by board index without locking; a benchmark stores
    // no text and leaves it empty.
    std::vector<std::string> lines(bench ? 0 : boards.size());
    std::vector<std::uint64_t> wordTotals(static_cast<std::size_t>(threads), 0);
    std::vector<std::uint64_t> scoreTotals(static_cast<std::size_t>(threads), 0);
    // Started after parsing and building the lexicon, so the time covers the solving, including
    // thread start and the set-up of each solver.
    const auto start = std::chrono::steady_clock::now();
    ParallelFor(boards.size(), threads, [&](int worker, std::size_t begin, std::size_t end) {
        BoardSolver solver(lexicon);
        std::uint64_t wordCount = 0;
        std::uint64_t score = 0;
        for (std::size_t i = begin; i < end; ++i) {
            // The result is used up before the next Solve call on the same solver, so nothing here
            // depends on it lasting longer.
            const auto& found = solver.Solve(boards[i]);
            if (bench) {
                wordCount += found.size();
                for (const auto index : found) {
                    score += static_cast<std::uint64_t>(WordScore(lexicon.WordLength(index)));
                }
            } else {
                lines[i] = JoinWords(lexicon, found);
            }
        }
        // Totals are kept in locals and stored once per worker, which spares the threads repeated
        // writes to neighbouring elements.
        wordTotals[static_cast<std::size_t>(worker)] = wordCount;
        scoreTotals[static_cast<std::size_t>(worker)] = score;
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (bench) {
        err << fmt::format("vorkal-data: lexicon of {} words in {:.1f} MB\n", lexicon.WordCount(),
                           static_cast<double>(lexicon.MemoryBytes()) / 1e6);
        std::uint64_t wordCount = 0;
        std::uint64_t score = 0;
        for (std::size_t w = 0; w < wordTotals.size(); ++w) {
            wordCount += wordTotals[w];
            score += scoreTotals[w];
        }
        out << fmt::format("boards={} words={} score={} seconds={:.3f} boards_per_second={:.0f}\n",
                           boards.size(), wordCount, score, seconds,
                           seconds > 0 ? static_cast<double>(boards.size()) / seconds : 0.0);
    } else {
        for (const auto& solution : lines) {
            out << solution << '\n';
        }
    }
    out.flush();
    // Skipped dictionary lines do not affect the exit code; only unreadable boards do.
    return badInput ? 1 : 0;
}

}  // namespace datatool
