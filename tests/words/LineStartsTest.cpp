#include "words/LineStarts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

UninitializedVector<std::uint32_t> Expected(const std::string& text) {
    UninitializedVector<std::uint32_t> starts;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (text[p] == '\n')
            starts.push_back(static_cast<std::uint32_t>(p + 1));
    }
    return starts;
}

// Both block tests find every line feed, in texts of every length around the 64-byte blocks, with line
// feeds packed tight (a block full of them) or sparse, and bytes of every value around them.
TEST(LineStartsTest, EveryLineFeedIsFoundByBothBlockTests) {
    std::mt19937 random(7);
    for (std::size_t size = 0; size < 300; ++size) {
        for (int density : {1, 2, 12, 200}) {
            std::string text;
            for (std::size_t i = 0; i < size; ++i)
                text += (random() % density == 0) ? '\n' : static_cast<char>(random() % 256);
            for (auto split : {AppendLineStarts, AppendLineStartsPortable}) {
                UninitializedVector<std::uint32_t> starts = {0};
                split(text, starts);
                UninitializedVector<std::uint32_t> expected = {0};
                for (std::uint32_t start : Expected(text))
                    expected.push_back(start);
                ASSERT_EQ(starts, expected) << "size " << size << " density " << density;
            }
        }
    }
}

}  // namespace
