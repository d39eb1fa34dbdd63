#pragma once
// The short code that names one board of the shipped grid files, so that two players can play the same
// letters with nothing online: the dictionary, the file, the grid's place in that file, and a check digit.
//
//   FR-3-117-3    French, grids-fr/allgrids_3, grid 117 (from 0), check digit 3
//   US-12-5-4     American English (the TWL grids)
//   EU-0-249-7    European English (the SOWPODS grids)
//
// Digits and two-letter prefixes read aloud without doubt. The check digit (Damm's quasigroup, over the
// dictionary's digit, the file in three digits and the grid in six) refuses every changed digit and every
// swapped pair of neighbouring digits, and a code moved to another dictionary. Whether the board exists in
// the data on this device is a separate question (the game counts its grid files).
//
// Header only and free of the game's classes, so that the data builder can name its grids the same way.

#include <array>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace board_code {

// In the order of the game's dictionaries: 0 French, 1 English TWL, 2 English SOWPODS.
inline constexpr std::array<std::string_view, 3> kPrefixes{"FR", "US", "EU"};
inline constexpr int kDictionaryCount = static_cast<int>(kPrefixes.size());
// The widths the check digit is computed over.
inline constexpr int kMaxFile = 999;
inline constexpr int kMaxGrid = 999999;

struct Board {
    int dictionary = 0;
    int file = 0;
    int grid = 0;
    bool operator==(const Board&) const = default;
};

inline bool InRange(const Board& board) {
    return board.dictionary >= 0 && board.dictionary < kDictionaryCount && board.file >= 0 &&
           board.file <= kMaxFile && board.grid >= 0 && board.grid <= kMaxGrid;
}

namespace detail {

// A totally anti-symmetric quasigroup of order 10: one table step per digit catches any single changed
// digit and any exchange of two neighbouring digits.
inline constexpr int kDamm[10][10] = {
    {0, 3, 1, 7, 5, 9, 8, 6, 4, 2}, {7, 0, 9, 2, 1, 5, 4, 8, 6, 3}, {4, 2, 0, 6, 8, 7, 1, 3, 5, 9},
    {1, 7, 5, 0, 9, 8, 3, 4, 2, 6}, {6, 1, 2, 3, 0, 4, 5, 9, 7, 8}, {3, 6, 7, 4, 2, 0, 9, 5, 8, 1},
    {5, 8, 6, 9, 7, 2, 0, 1, 3, 4}, {8, 9, 4, 5, 3, 6, 2, 0, 1, 7}, {9, 4, 3, 8, 6, 1, 7, 2, 0, 5},
    {2, 5, 8, 1, 4, 3, 6, 7, 9, 0},
};

inline int Step(int interim, int value, int width) {
    int digits[6] = {};
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = value % 10;
    for (int i = 0; i < width; ++i)
        interim = kDamm[interim][digits[i]];
    return interim;
}

// Fixed widths, so that a separator typed in the wrong place changes the digits checked.
inline int Interim(const Board& board) {
    int interim = Step(0, board.dictionary, 1);
    interim = Step(interim, board.file, 3);
    return Step(interim, board.grid, 6);
}

inline std::optional<int> ParseNumber(std::string_view digits, int max) {
    if (digits.empty() || digits.size() > 6)
        return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= max ? std::optional<int>(value) : std::nullopt;
}

}  // namespace detail

// The check digit of a board in range, else -1.
inline int CheckDigit(const Board& board) {
    return InRange(board) ? detail::Interim(board) : -1;
}

// "FR-3-117-3"; empty for a board out of range.
inline std::string Format(const Board& board) {
    if (!InRange(board))
        return {};
    return std::string(kPrefixes[board.dictionary]) + "-" + std::to_string(board.file) + "-" +
           std::to_string(board.grid) + "-" + std::to_string(CheckDigit(board));
}

enum class Refusal {
    None,
    // Nothing typed.
    Empty,
    // Not four groups: letters, number, number, one digit.
    Malformed,
    // The letters name no dictionary (`prefix` holds them).
    UnknownDictionary,
    // Well formed, but the check digit does not match: a typing mistake.
    Mistyped,
};

struct Reading {
    Refusal refusal = Refusal::Empty;
    Board board;
    // The letters typed first, in upper case.
    std::string prefix;
};

// Reads a typed code: case does not matter, and the groups may be split by dashes or spaces (one or more).
inline Reading Parse(std::string_view text) {
    Reading reading;
    std::vector<std::string> groups(1);
    for (char c : text) {
        if (c == '-' || c == ' ' || c == '\t') {
            if (!groups.back().empty())
                groups.emplace_back();
        } else {
            groups.back() += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (groups.back().empty())
        groups.pop_back();
    if (groups.empty())
        return reading;
    reading.refusal = Refusal::Malformed;
    const std::string& prefix = groups[0];
    bool letters = !prefix.empty();
    for (char c : prefix)
        letters = letters && c >= 'A' && c <= 'Z';
    if (!letters)
        return reading;
    reading.prefix = prefix;
    if (groups.size() != 4)
        return reading;
    const std::optional<int> file = detail::ParseNumber(groups[1], kMaxFile);
    const std::optional<int> grid = detail::ParseNumber(groups[2], kMaxGrid);
    const std::optional<int> check = groups[3].size() == 1 ? detail::ParseNumber(groups[3], 9) : std::nullopt;
    if (!file || !grid || !check)
        return reading;
    int dictionary = -1;
    for (int d = 0; d < kDictionaryCount; ++d) {
        if (kPrefixes[d] == prefix)
            dictionary = d;
    }
    if (dictionary < 0) {
        reading.refusal = Refusal::UnknownDictionary;
        return reading;
    }
    reading.board = {dictionary, *file, *grid};
    reading.refusal = CheckDigit(reading.board) == *check ? Refusal::None : Refusal::Mistyped;
    return reading;
}

}  // namespace board_code
