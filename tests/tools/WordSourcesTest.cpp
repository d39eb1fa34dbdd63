// The word lists as the builder reads and writes them: French folding, JSON, the American subset.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "DataError.h"
#include "FrenchFolding.h"
#include "JsonStringArray.h"
#include "WordSources.h"

using namespace datatool;

TEST(FrenchFolding, FoldsLikeTheDictionaryPageOrDropsTheEntry) {
    struct Case {
        const char* entry;
        // Empty when the entry is to be dropped, which is not the same as an entry folded to an
        // empty string.
        std::optional<std::string> folded;
    };
    // One character without a form in A to Z drops the whole entry: "mp3" does not become "MP".
    // Ligatures make the result longer, as "cœur" gives the five letters COEUR. Bytes that are not
    // complete UTF-8 drop the entry without an exception.
    const Case cases[] = {
        {"abaissa", "ABAISSA"},
        {"été", "ETE"},
        {"garçon", "GARCON"},
        {"naïve", "NAIVE"},
        {"août", "AOUT"},
        {"capharnaüm", "CAPHARNAUM"},
        {"L\xC3\xA0", "LA"},                  // upper-case letters fold too
        {"\xC3\x80\xC3\x89\xC3\x8E", "AEI"},  // ÀÉÎ
        {"cœur", "COEUR"},                    // the ligatures are written out, as on the page
        {"Œuvre", "OEUVRE"},
        {"ægagropile", "AEGAGROPILE"},
        {"Æ", "AE"},
        {"ōmega", "OMEGA"},
        {"ÿ", "Y"},
        {"a-t-il", std::nullopt},  // hyphen
        {"aujourd'hui", std::nullopt},
        {"aujourd\xE2\x80\x99hui", std::nullopt},  // typographic apostrophe
        {"deux mots", std::nullopt},
        {"mp3", std::nullopt},
        {"\xC3\x84pfel", "APFEL"},   // Ä: upper-case forms fold like lower-case ones
        {"\xC3\x96", "O"},           // Ö
        {"\xC5\xB8", "Y"},           // Ÿ
        {"\xC3\x9F", std::nullopt},  // ß
        {"", std::nullopt},
        {"caf\xC3", std::nullopt},  // cut in the middle of a character
        {"\xFF", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldFrenchEntry(c.entry), c.folded) << c.entry;
    }
}

TEST(FrenchFolding, AgreesWithTheGoldenCasesOfTheSharedTable) {
    std::ifstream golden(std::string(VORKAL_TEST_FIXTURES) + "/letter-folding.tsv");
    ASSERT_TRUE(golden);
    int cases = 0;
    for (std::string line; std::getline(golden, line);) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        // Compares an optional with a plain string, so an entry that gets dropped fails here.
        EXPECT_EQ(FoldFrenchEntry(line.substr(0, tab)), line.substr(tab + 1)) << line;
        ++cases;
    }
    // If the fixture were empty or had lost its tabs, the loop would check nothing and still pass.
    EXPECT_GT(cases, 20);
}

TEST(FrenchFolding, ListIsFoldedSortedAndWithoutRepeats) {
    const WordList words =
        ParseFrenchWords(R"(["été", "ete", "côte", "cote", "coté", "a-t-il", "zèbre", "\u00e0"])");
    EXPECT_EQ(words, (WordList{"A", "COTE", "ETE", "ZEBRE"}));
}

TEST(JsonStringArray, ReadsEscapesAndRejectsAnythingElse) {
    EXPECT_EQ(ParseJsonStringArray(" [ ] "), std::vector<std::string>{});
    EXPECT_EQ(ParseJsonStringArray(R"(["a\"b", "c\\d", "\/", "\u00e9", "\ud83d\ude00", "x\ty"])"),
              (std::vector<std::string>{"a\"b", "c\\d", "/", "\xC3\xA9", "\xF0\x9F\x98\x80", "x\ty"}));
    for (const char* bad : {"", "[", "[\"a\"", "[\"a\",]", "[1]", "{\"a\": 1}", "[\"a\"] x", "[\"\\q\"]",
                            "[\"\\u12\"]", "[\"\\ud83d\"]", "[\"\n\"]"}) {
        EXPECT_THROW(ParseJsonStringArray(bad), DataError) << bad;
    }
}

TEST(WordSources, SowpodsMustBeCapitalLetters) {
    EXPECT_EQ(ParseSowpods("AA\nAAH\r\nZZZ"), (WordList{"AA", "AAH", "ZZZ"}));
    // One bad line rejects the whole list, unlike ParseUserWordList, which leaves the line out and
    // counts it.
    EXPECT_THROW(ParseSowpods("AA\nAa\n"), DataError);
    EXPECT_THROW(ParseSowpods("AA\nA-B\n"), DataError);
}

TEST(WordSources, AmericanSubsetKeepsPlainLowerCaseWordsThatSowpodsHas) {
    const WordList sowpods = {"AARDVARK", "ABLE", "COLOR", "COLOUR", "PARIS", "ZEBRA"};
    // Proper nouns, possessives, accents and words SOWPODS lacks are out.
    const WordList american =
        AmericanSubset(sowpods, "aardvark\nable\nable's\nParis\ncolor\nzebra\r\nzebu\nçava\n");
    // COLOUR is missing because the American text lacks it, and PARIS because the text has it with
    // a capital, although SOWPODS holds both.
    EXPECT_EQ(american, (WordList{"AARDVARK", "ABLE", "COLOR", "ZEBRA"}));
}

TEST(WordSources, UserListIsUpperCasedAndCountsWhatIsLeftOut) {
    std::size_t skipped = 0;
    EXPECT_EQ(ParseUserWordList("cat\nDOG\n  \nbird \nit's\n\ncat\nx1\n", skipped),
              (WordList{"BIRD", "CAT", "DOG"}));
    // Only "it's" and "x1" count as left out; blank lines and the repeated "cat" do not.
    EXPECT_EQ(skipped, 2u);
}

TEST(WordSources, FormatsOneWordALineEachEndedByLineFeed) {
    EXPECT_EQ(FormatWordList({"AA", "AB"}), "AA\nAB\n");
    // An empty list gives an empty text, not a lone line feed.
    EXPECT_EQ(FormatWordList({}), "");
}
