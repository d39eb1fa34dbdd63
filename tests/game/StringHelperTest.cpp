#include "game/StringHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(StringHelperTest, CountsLinesAsLineFeedsPlusOne) {
    // The empty text is the exception to the rule: 0 lines, not 0 line feeds plus one.
    EXPECT_EQ(StringHelper::StringCountLines(""), 0);
    EXPECT_EQ(StringHelper::StringCountLines("AB"), 1);
    EXPECT_EQ(StringHelper::StringCountLines("AB\nCD"), 2);
    // A final line feed counts one more, empty, line.
    EXPECT_EQ(StringHelper::StringCountLines("AB\nCD\n"), 3);
    EXPECT_EQ(StringHelper::StringCountLines("\n"), 2);
}

TEST(StringHelperTest, ReturnsOnlyLinesEndedByALineFeed) {
    struct Case {
        const char* text;
        int line;
        const char* expected;
    };
    // Line numbers start at 0, and a number outside the text gives the same empty result as an
    // empty line.
    const Case cases[] = {
        {"AB\nCD", 0, "AB"},
        {"AB\nCD", 1, ""},  // after the last line feed
        {"AB\nCD\n", 1, "CD"},
        {"AB\r\nCD\r\n", 0, "AB"},
        {"AB\r\nCD\r\n", 1, "CD"},
        {"AB \t\r\r\nCD\n", 0, "AB"},
        {"  AB\n", 0, "  AB"},  // leading white space stays
        {"\n\nCD\n", 1, ""},
        {"\n\nCD\n", 2, "CD"},
        {"AB\n", 5, ""},
        {"AB\n", -1, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringHelper::StringGetLine(c.text, c.line), c.expected)
            << '"' << c.text << "\" line " << c.line;
}

TEST(StringHelperTest, TrimsOnlyLineEndsTabsAndSpacesAtTheEnd) {
    EXPECT_EQ(StringHelper::StringTrimEnd("AB \t\r\n"), "AB");
    EXPECT_EQ(StringHelper::StringTrimEnd(" \t\r\n"), "");
    EXPECT_EQ(StringHelper::StringTrimEnd("A B"), "A B");
    // isspace counts a vertical tab as white space; this trim does not.
    EXPECT_EQ(StringHelper::StringTrimEnd("AB\v"), "AB\v");
}

}  // namespace
