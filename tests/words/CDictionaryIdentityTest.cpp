// The indexed searches of CDictionary must give exactly what a plain pass over the list gives: same words,
// same order. Both run over one generated list, rich in shared letters so that anagrams and longest words
// abound, with duplicates, odd bytes and entries longer than the length buckets.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/headless/HeadlessServices.h"
#include "words/CDictionary.h"
#include "words/MapResources.h"
#include "words/PlainDictionary.h"

namespace {

constexpr std::string_view kLetters = "EEEEAAAIISSSNNRRTTLLOOUCDMPBGZ";

std::string RandomWord(std::mt19937& random, std::size_t length) {
    std::string word;
    for (std::size_t i = 0; i < length; ++i)
        word += kLetters[random() % kLetters.size()];
    return word;
}

std::string GeneratedList(std::mt19937& random) {
    std::vector<std::string> words;
    for (int i = 0; i < 4000; ++i)
        words.push_back(RandomWord(random, 2 + random() % 13));
    for (int i = 0; i < 200; ++i)
        words.push_back(words[random() % words.size()]);  // duplicate entries
    for (int i = 0; i < 40; ++i)
        words.push_back(RandomWord(random, 60 + random() % 20));  // longer than every length bucket
    for (const char* odd : {"\xC3\x89T\xC3\x89", "abc", "A-B", "AAAA", "A A", "\xFF\xFF", "EE\tE"})
        words.emplace_back(odd);
    std::sort(words.begin(), words.end());
    std::string text;
    for (const std::string& word : words)
        text += word + "\n";
    return text;
}

std::vector<std::string> Queries(std::mt19937& random, const std::vector<std::string>& entries) {
    std::vector<std::string> queries = {"",    "A",      "ZZZZZZ",       "\xC3\x89T\xC3\x89",
                                        "abc", "EE\tEL", entries.front()};
    while (queries.size() < 2000) {
        std::string word = entries[random() % entries.size()];
        switch (random() % 5) {
            case 0:
                break;  // present
            case 1:
                word += kLetters[random() % kLetters.size()];
                break;
            case 2:
                if (!word.empty())
                    word.erase(random() % word.size(), 1);
                break;
            case 3:
                std::shuffle(word.begin(), word.end(), random);
                break;
            default:
                word = RandomWord(random, random() % 26);
                break;
        }
        queries.push_back(word);
    }
    for (int i = 0; i < 20; ++i)
        queries.push_back(RandomWord(random, 62 + random() % 30));
    return queries;
}

int CountLines(const std::string& joined) {
    return joined.empty() ? 0 : static_cast<int>(std::count(joined.begin(), joined.end(), '\n')) + 1;
}

TEST(CDictionaryIdentityTest, SearchesMatchAPlainPassOverTheList) {
    std::mt19937 random(20240611);
    const std::string text = GeneratedList(random);

    engine::HeadlessServices services;
    auto resources = std::make_unique<MapResources>();
    resources->texts["dic-fr-full/ods8"] = text;
    resources->texts["dic-en-full/sowpods"] = GeneratedList(random);
    services.UseResources(std::move(resources));
    services.Install();

    // Search another list first: what a load prepares lazily must not outlive the next load.
    CDictionary dictionary;
    ASSERT_TRUE(dictionary.LoadDictionary(CGlobalVar::EDictionary::EnglishSOWPODS));
    for (const char* word : {"SERINE", "TARTES", "ENTRAIS", "OURS", "NEIGE"})
        dictionary.GetLongerWordsPossible(word, 100);
    ASSERT_TRUE(dictionary.LoadDictionary(CGlobalVar::EDictionary::French));
    PlainDictionary plain;
    plain.Load(text);

    std::vector<std::string> window, plainWindow;
    const std::vector<std::string> queries = Queries(random, plain.Words());
    for (std::size_t i = 0; i < queries.size(); ++i) {
        const std::string& word = queries[i];
        SCOPED_TRACE(word);
        ASSERT_EQ(dictionary.GetWordsAround(word, 2, 8, window),
                  plain.GetWordsAround(word, 2, 8, plainWindow));
        ASSERT_EQ(window, plainWindow);

        const std::string anagrams = dictionary.GetAnagrams(word);
        ASSERT_EQ(anagrams, plain.GetAnagrams(word));

        // The dictionary page's limit, and no limit at all for the full order.
        const int limit = 8 - std::min(CountLines(anagrams), 8);
        ASSERT_EQ(dictionary.GetLongerWordsPossible(word, limit), plain.GetLongerWordsPossible(word, limit));
        if (i % 4 == 0 && word.size() < 12) {
            ASSERT_EQ(dictionary.GetLongerWordsPossible(word, 100000),
                      plain.GetLongerWordsPossible(word, 100000));
        }
    }
}

}  // namespace
