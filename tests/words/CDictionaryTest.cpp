#include "words/CDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessServices.h"
#include "words/TestPeers.h"

namespace {

// The French fixture list, with its entry indexes (the final line feed adds an empty entry 16):
//  0 AA  1 AE  2 ALE  3 ALES  4 EEL  5 ELSA  6 ELSE  7 ES  8 LAS  9 LASE  10 LE  11 LES  12 SALE
// 13 SE  14 SEL  15 ZOO  16 ""
const std::vector<std::string> kFrenchEntries = {"AA",   "AE", "ALE", "ALES", "EEL", "ELSA",
                                                 "ELSE", "ES", "LAS", "LASE", "LE",  "LES",
                                                 "SALE", "SE", "SEL", "ZOO",  ""};

std::vector<std::string> Entries(std::size_t first, std::size_t count) {
    return {kFrenchEntries.begin() + static_cast<std::ptrdiff_t>(first),
            kFrenchEntries.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

class CDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Install();
        ASSERT_TRUE(dictionary.LoadDictionary(CGlobalVar::EDictionary::French));
    }
    engine::HeadlessServices services{VORKAL_TEST_FIXTURES "/words"};
    CDictionary dictionary;
};

TEST_F(CDictionaryTest, LoadKeepsEveryLineAsAnEntryAndLogsSizeCountAndTime) {
    EXPECT_EQ(CDictionaryTestPeer::EntryCount(dictionary), kFrenchEntries.size());
    EXPECT_TRUE(services.log.Contains("Dictionary loaded, size 64"));
    EXPECT_TRUE(services.log.Contains("words:17"));
    EXPECT_TRUE(services.log.Contains("0 ms"));
}

TEST_F(CDictionaryTest, FindWordApproxGivesTheIndexOrTheEntryBeforeThePlace) {
    struct Case {
        const char* word;
        int index;
    };
    const Case cases[] = {
        {"AA", 0},    // first entry
        {"ELSA", 5},  // present
        {"ELM", 4},   // absent, between EEL and ELSA
        {"A", 0},     // before the first entry
        {"ZOO", 15},  // last word, entry n - 2
        {"ZZZ", 15},  // after the last word: n - 2, the empty last entry is never a neighbour
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDictionaryTestPeer::FindWordApprox(dictionary, c.word), c.index) << c.word;
}

TEST_F(CDictionaryTest, WindowIsCentredAwayFromTheEndsAndMovedToFitAtThem) {
    struct Case {
        const char* word;
        bool found;
        std::size_t first;
    };
    const Case cases[] = {
        {"AA", true, 0},    // first word: entries 0 to 10
        {"ES", true, 5},    // two before, eight after
        {"ELM", false, 2},  // absent: the window starts two before the entry before its place
        {"ZOO", true, 6},   // last word: the last eleven entries, the empty one included
        {"ZZZ", false, 6}, {"", false, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> window;
        const bool found = dictionary.GetWordsAround(c.word, 2, 8, window);
        EXPECT_EQ(found, c.found) << c.word;
        EXPECT_EQ(window, Entries(c.first, 11)) << c.word;
    }
}

TEST_F(CDictionaryTest, WindowReusesAnOutputOfTheRightLengthAndReplacesAnotherOne) {
    std::vector<std::string> window(11, "old");
    const std::string* storage = window.data();
    dictionary.GetWordsAround("LE", 2, 8, window);
    EXPECT_EQ(window.data(), storage);
    EXPECT_EQ(window, Entries(6, 11));

    std::vector<std::string> tooShort(3, "old");
    dictionary.GetWordsAround("LE", 2, 8, tooShort);
    EXPECT_EQ(tooShort, Entries(6, 11));
}

TEST_F(CDictionaryTest, AnagramsAreOtherEntriesOfTheSameLettersInListOrder) {
    EXPECT_EQ(dictionary.GetAnagrams("ELSA"), "ALES\nLASE\nSALE");
    EXPECT_EQ(dictionary.GetAnagrams("AELS"), "ALES\nELSA\nLASE\nSALE");  // absent word, still answered
    EXPECT_EQ(dictionary.GetAnagrams("ZOO"), "");                         // only itself
    EXPECT_EQ(dictionary.GetAnagrams("A"), "");
    EXPECT_EQ(dictionary.GetAnagrams("EAL"), "ALE");
    EXPECT_EQ(dictionary.GetAnagrams("ELE"), "EEL");  // same sum and length, other letters do not count
    EXPECT_EQ(dictionary.GetAnagrams("ELLE"), "");
}

TEST_F(CDictionaryTest, LongestWordsUseEachLetterAsOftenAsTheWordHoldsIt) {
    // EEL needs two E: ELSE has them, ELSA does not.
    EXPECT_EQ(dictionary.GetLongerWordsPossible("ELSE", 8), "EEL\nLES\nSEL\nES\nLE\nSE");
    EXPECT_EQ(dictionary.GetLongerWordsPossible("ELSA", 8), "ALE\nLAS\nLES\nSEL\nAE\nES\nLE\nSE");
    // Cut after the limit: the first three of length - 1, nothing shorter.
    EXPECT_EQ(dictionary.GetLongerWordsPossible("ELSA", 3), "ALE\nLAS\nLES");
    EXPECT_EQ(dictionary.GetLongerWordsPossible("ELSA", 0), "");
    EXPECT_EQ(dictionary.GetLongerWordsPossible("ELSA", -2), "");
    // Three letters or fewer never get longest words, whatever the limit.
    EXPECT_EQ(dictionary.GetLongerWordsPossible("SEL", 8), "");
    EXPECT_EQ(dictionary.GetLongerWordsPossible("ES", 8), "");
    // Only strictly shorter words, and an absent word still gets them.
    EXPECT_EQ(dictionary.GetLongerWordsPossible("ZZOOX", 8), "ZOO");
}

TEST_F(CDictionaryTest, CountCommonLettersMatchesLettersOneToOneAtAnyLength) {
    EXPECT_EQ(CDictionaryTestPeer::CountCommonLetters("EEL", "ELSE"), 3);
    EXPECT_EQ(CDictionaryTestPeer::CountCommonLetters("EEL", "ELSA"), 2);
    EXPECT_EQ(CDictionaryTestPeer::CountCommonLetters("", "ELSA"), 0);
    const std::string longWord(5000, 'E');
    EXPECT_EQ(CDictionaryTestPeer::CountCommonLetters(longWord, longWord + "L"), 5000);
    EXPECT_EQ(CDictionaryTestPeer::CountCommonLetters("EE", "E"), 1);  // scratch left clean
    EXPECT_EQ(CDictionaryTestPeer::SortString("CAB"), "ABC");
}

TEST_F(CDictionaryTest, EnglishDictionariesShareOneListAndOtherValuesLoadFrench) {
    std::vector<std::string> window;
    for (auto language : {CGlobalVar::EDictionary::EnglishTWL, CGlobalVar::EDictionary::EnglishSOWPODS}) {
        ASSERT_TRUE(dictionary.LoadDictionary(language));
        EXPECT_TRUE(dictionary.GetWordsAround("DOG", 0, 0, window)) << static_cast<int>(language);
    }
    ASSERT_TRUE(dictionary.LoadDictionary(static_cast<CGlobalVar::EDictionary>(7)));
    EXPECT_TRUE(dictionary.GetWordsAround("ELSA", 0, 0, window));
}

TEST_F(CDictionaryTest, ListShorterThanTheWindowFillsWhatExistsAndLeavesTheRestEmpty) {
    ASSERT_TRUE(dictionary.LoadDictionary(
        CGlobalVar::EDictionary::EnglishSOWPODS));  // CAT, DOG, EMU and the empty last entry
    std::vector<std::string> window;
    EXPECT_TRUE(dictionary.GetWordsAround("DOG", 2, 8, window));
    const std::vector<std::string> expected = {"CAT", "DOG", "EMU", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(window, expected);
    EXPECT_FALSE(dictionary.GetWordsAround("ZEBRA", 2, 8, window));
    EXPECT_EQ(window, expected);
}

TEST(CDictionaryMissingListTest, MissingListIsLoggedAndEverySearchFindsNothing) {
    engine::HeadlessServices services{VORKAL_TEST_FIXTURES "/words/no-such-folder"};
    services.Install();
    CDictionary dictionary;
    EXPECT_FALSE(dictionary.LoadDictionary(CGlobalVar::EDictionary::French));
    EXPECT_TRUE(services.log.Contains("Word list missing: dic-fr-full/ods8"));
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 1u);

    std::vector<std::string> window(4, "old");
    EXPECT_FALSE(dictionary.GetWordsAround("ELSA", 2, 8, window));
    EXPECT_EQ(window, std::vector<std::string>(11));
    EXPECT_EQ(dictionary.GetAnagrams("ELSA"), "");
    EXPECT_EQ(dictionary.GetLongerWordsPossible("ELSA", 8), "");
}

}  // namespace
