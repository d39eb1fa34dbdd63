#pragma once
// How many words of a list the game would find a definition for, read from the definition files the way
// the game reads them: the file chosen through the key table, a record only counted when it is "w=" + word
// on a line of its own after the first character and followed by another record header, its headings
// ("v=") and definition lines ("#").

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "WordSources.h"

namespace datatool {

struct DefinitionCoverage {
    bool present = false;  // the folder has definition files at all
    std::size_t files = 0;
    std::size_t words = 0;
    std::size_t withAny = 0;    // a heading: the game shows something
    std::size_t withGloss = 0;  // a definition line that says what the word means, not only which form it is
};

// What the definition files of one language hold for each word, as the game would find it.
class DefinitionIndex {
public:
    enum class Found { Nothing, Heading, Gloss };

    // `folder`: dic-fr-full or dic-en-full, holding the dic_KEY files and their key table "keys". Without
    // a key table, a word is looked for in every file.
    explicit DefinitionIndex(const std::filesystem::path& folder);

    std::size_t Files() const { return m_Files; }
    // Nothing: the game shows no definition. Heading: it shows something. Gloss: a definition line says
    // what the word means.
    Found Lookup(const std::string& word) const;

private:
    std::vector<std::string> m_Keys;
    std::vector<std::unordered_map<std::string, std::uint8_t>> m_RecordsPerFile;
    std::size_t m_Files = 0;
};

DefinitionCoverage MeasureDefinitionCoverage(const std::filesystem::path& folder, const WordList& words);

// A definition that only names the word's form of another word: the "@" shorthand, or the usual wordings
// of plurals, conjugations, participles and variant spellings.
bool IsFormOfDefinition(std::string_view text);

}  // namespace datatool
