// Words sampled from each built word list, looked up through the game's own CWikiDictionary: the game
// finds a definition exactly for the words whose records the files hold. Skipped when the data was not
// built (VORKAL_BUILD_DATA=OFF).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DefinitionCoverage.h"
#include "TextFile.h"
#include "WordSources.h"
#include "engine/headless/HeadlessApp.h"
#include "words/CWikiDictionary.h"

namespace {

namespace fs = std::filesystem;
using datatool::DefinitionIndex;

const fs::path kResources = VORKAL_RESOURCES_DIR;

struct Language {
    const char* name;
    int dictionary;  // EDictionary: 0 French, 2 English SOWPODS (TWL reads the same files)
    const char* wordList;
    const char* folder;
};

class GameReadsBuiltDefinitions : public ::testing::TestWithParam<Language> {
protected:
    GameReadsBuiltDefinitions() { CWikiDictionary::ResetKeyTables(); }
    ~GameReadsBuiltDefinitions() override { CWikiDictionary::ResetKeyTables(); }

    engine::HeadlessServices services{kResources};
    engine::HeadlessApp app{services};
};

}  // namespace

TEST_P(GameReadsBuiltDefinitions, SampledWordsGetADefinitionExactlyWhenTheFilesHoldOne) {
    const Language& language = GetParam();
    if (!fs::exists(kResources / "MANIFEST.txt") || !fs::exists(kResources / language.folder / "keys")) {
        GTEST_SKIP() << "no definitions built in " << kResources;
    }
    std::size_t skipped = 0;
    const datatool::WordList words =
        datatool::ParseUserWordList(datatool::ReadWholeFile(kResources / language.wordList), skipped);
    const DefinitionIndex index(kResources / language.folder);
    ASSERT_GT(index.Files(), 0u);
    constexpr std::size_t kSample = 400;
    const std::size_t step = std::max<std::size_t>(1, words.size() / kSample);
    std::size_t withDefinition = 0;
    for (std::size_t i = 0; i < words.size(); i += step) {
        const std::string& word = words[i];
        const std::string brief = CWikiDictionary::GetDefinition(word, language.dictionary);
        const std::string full = CWikiDictionary::GetFullDefinition(word, language.dictionary);
        if (index.Lookup(word) == DefinitionIndex::Found::Nothing) {
            EXPECT_EQ(brief, "") << word;
            EXPECT_EQ(full, "") << word;
            continue;
        }
        ++withDefinition;
        EXPECT_NE(brief, "") << word;
        EXPECT_NE(full.find("<color=black>"), std::string::npos) << word << ": " << full;
        if (language.dictionary != 0) {
            // Both English dictionaries read the same files.
            EXPECT_EQ(CWikiDictionary::GetDefinition(word, 1), brief) << word;
        }
    }
    // 89 % of the French words and 45 % of the English ones have a definition: a sample finds plenty.
    EXPECT_GT(withDefinition, kSample / 5) << language.name;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GameReadsBuiltDefinitions,
                         ::testing::Values(Language{"French", 0, "dic-fr-full/ods8", "dic-fr-full"},
                                           Language{"English", 2, "dic-en-full/sowpods", "dic-en-full"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });
