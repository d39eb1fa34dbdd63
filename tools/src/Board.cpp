/*
 * Converts boards to and from text, mirrors them, and computes which cells touch each other. Every
 * function works on values and keeps no state.
 */
#include "Board.h"

#include <algorithm>

namespace datatool {

std::optional<Board> ParseBoard(std::string_view text) {
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    if (text.size() != kBoardCells) {
        return std::nullopt;
    }
    Board board{};
    for (int i = 0; i < kBoardCells; ++i) {
        if (text[i] < 'A' || text[i] > 'Z') {
            return std::nullopt;
        }
        board[i] = text[i];
    }
    return board;
}

std::string BoardToString(const Board& board) {
    return std::string(board.begin(), board.end());
}

Board MirrorTopBottom(const Board& board) {
    Board out{};
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            // Rows swap places and columns stay: cell 0 receives cell 12.
            out[col + kBoardSide * row] = board[col + kBoardSide * (kBoardSide - 1 - row)];
        }
    }
    return out;
}

Board MirrorLeftRight(const Board& board) {
    Board out{};
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            // Columns swap places within a row: cell 0 receives cell 3.
            out[col + kBoardSide * row] = board[kBoardSide - 1 - col + kBoardSide * row];
        }
    }
    return out;
}

Board CanonicalForm(const Board& board) {
    const Board topBottom = MirrorTopBottom(board);
    // The fourth candidate applies both mirrors, which is a half turn. Leaving it out would give
    // some mirrored boards a different key.
    return std::min({board, topBottom, MirrorLeftRight(board), MirrorLeftRight(topBottom)});
}

std::uint32_t NeighbourMask(int cell) {
    const int col = cell % kBoardSide;
    const int row = cell / kBoardSide;
    std::uint32_t mask = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr;
            const int c = col + dc;
            // Columns are checked separately from rows because indices run on across rows: without
            // that, cell 3 would count cell 4, at the start of the next row, as a neighbour.
            if ((dr != 0 || dc != 0) && r >= 0 && r < kBoardSide && c >= 0 && c < kBoardSide) {
                mask |= 1u << (c + kBoardSide * r);
            }
        }
    }
    return mask;
}

}  // namespace datatool
