#pragma once
// The game's points for a word by its length: 3 and 4 letters 1, 5 letters 2, 6 letters 3, 7 letters 5,
// 8 or more 11, shorter words none.

#include <cstddef>

namespace datatool {

constexpr int WordScore(std::size_t length) {
    constexpr int kByLength[] = {0, 0, 0, 1, 1, 2, 3, 5};
    return length < 8 ? kByLength[length] : 11;
}

}  // namespace datatool
