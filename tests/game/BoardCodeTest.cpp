// Board codes: every board reads back from its code, in any case and spacing; a mistyped code (a changed
// digit, two neighbouring digits swapped, another dictionary's prefix) is refused as a typing mistake, an
// unknown prefix and a code of the wrong shape each with their own refusal.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "game/BoardCode.h"

namespace {

using board_code::Board;
using board_code::Parse;
using board_code::Refusal;

// Boards of every dictionary, at the ends of the ranges and in between.
std::vector<Board> SampleBoards() {
    std::vector<Board> boards;
    for (int dictionary = 0; dictionary < board_code::kDictionaryCount; ++dictionary) {
        for (int file : {0, 1, 3, 9, 10, 19, 999}) {
            for (int grid : {0, 1, 7, 117, 249, 5000, 999999})
                boards.push_back({dictionary, file, grid});
        }
    }
    return boards;
}

}  // namespace

TEST(BoardCode, FormsAndReadsBackEveryBoard) {
    EXPECT_EQ(board_code::Format({0, 3, 117}), "FR-3-117-3");
    EXPECT_EQ(board_code::Format({1, 12, 5}), "US-12-5-4");
    EXPECT_EQ(board_code::Format({2, 0, 249}), "EU-0-249-7");
    for (const Board& board : SampleBoards()) {
        const std::string code = board_code::Format(board);
        std::string lower, spaced;
        for (char c : code) {
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            spaced += c == '-' ? std::string(" - ") : std::string(1, c);
        }
        for (const std::string& typed : {code, lower, spaced, "  " + code + " "}) {
            const board_code::Reading reading = Parse(typed);
            EXPECT_EQ(reading.refusal, Refusal::None) << typed;
            EXPECT_EQ(reading.board, board) << typed;
        }
    }
}

TEST(BoardCode, BoardsOutOfRangeHaveNoCode) {
    for (const Board& board : {Board{-1, 0, 0}, Board{3, 0, 0}, Board{0, -1, 0}, Board{0, 1000, 0},
                               Board{0, 0, -1}, Board{0, 0, 1000000}}) {
        EXPECT_EQ(board_code::Format(board), "");
        EXPECT_EQ(board_code::CheckDigit(board), -1);
    }
}

TEST(BoardCode, RefusesEveryChangedDigitAndEverySwappedPair) {
    for (const Board& board : SampleBoards()) {
        const std::string code = board_code::Format(board);
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (code[i] < '0' || code[i] > '9')
                continue;
            for (char digit = '0'; digit <= '9'; ++digit) {
                if (digit == code[i])
                    continue;
                std::string typo = code;
                typo[i] = digit;
                EXPECT_EQ(Parse(typo).refusal, Refusal::Mistyped) << code << " typed " << typo;
            }
        }
        // Neighbouring digits swapped, within a number and across the last dash (grid and check digit).
        for (std::size_t i = 0; i + 1 < code.size(); ++i) {
            std::size_t j = i + 1;
            if (code[j] == '-' && j + 1 == code.size() - 1)
                j = i + 2;
            const bool digits = std::isdigit(static_cast<unsigned char>(code[i])) &&
                                std::isdigit(static_cast<unsigned char>(code[j]));
            if (!digits || code[i] == code[j])
                continue;
            std::string swapped = code;
            std::swap(swapped[i], swapped[j]);
            EXPECT_EQ(Parse(swapped).refusal, Refusal::Mistyped) << code << " typed " << swapped;
        }
        // The same numbers under another dictionary's prefix name another board, which the check refuses.
        for (int other = 0; other < board_code::kDictionaryCount; ++other) {
            if (other == board.dictionary)
                continue;
            std::string moved = code;
            moved.replace(0, 2, board_code::kPrefixes[other]);
            EXPECT_EQ(Parse(moved).refusal, Refusal::Mistyped) << code << " typed " << moved;
        }
    }
}

TEST(BoardCode, TellsAnUnknownDictionaryFromACodeOfTheWrongShape) {
    const std::pair<const char*, Refusal> cases[] = {
        {"", Refusal::Empty},
        {"  -  ", Refusal::Empty},
        {"DE-3-117-3", Refusal::UnknownDictionary},
        {"en-3-117-3", Refusal::UnknownDictionary},
        {"FR", Refusal::Malformed},
        {"FR-3-117", Refusal::Malformed},
        {"FR-3-117-33", Refusal::Malformed},
        {"FR-3-117-3-1", Refusal::Malformed},
        {"FR-X-117-3", Refusal::Malformed},
        {"FR-3-1a7-3", Refusal::Malformed},
        {"FR-1000-0-0", Refusal::Malformed},
        {"FR-3-1234567-3", Refusal::Malformed},
        {"3-117-3", Refusal::Malformed},
        {"FR31173", Refusal::Malformed},
        {"FR-3-117-3", Refusal::None},
    };
    for (const auto& [typed, refusal] : cases)
        EXPECT_EQ(Parse(typed).refusal, refusal) << '"' << typed << '"';
    EXPECT_EQ(Parse("de-3-117-3").prefix, "DE");
}
