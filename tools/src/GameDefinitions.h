#pragma once
// The definitions exactly as the game shows them: the game's own lookup (CWikiDictionary) over a built
// resources folder, and what a player learns from them.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

enum class DictionaryId { French, EnglishTWL, EnglishSOWPODS };

struct DictionaryInfo {
    DictionaryId id;
    const char* name;        // "fr", "en-twl", "en-sowpods": the names the commands take
    const char* title;       // "French", ...
    const char* gridFolder;  // "grids-fr", ...
};

const std::vector<DictionaryInfo>& Dictionaries();
// The dictionary of a command-line name; throws DataError for an unknown one.
const DictionaryInfo& DictionaryNamed(std::string_view name);

// What a definition gives a player.
enum class Meaning {
    Nothing,    // no definition at all
    FormsOnly,  // only lines that say which form of another word it is ("Plural of hem.")
    Meaning,    // at least one line that says what the word means (a gloss, synonyms, a form with its base's)
};

// Classifies the full definition as the game returns it (headings in colour tags, "• " bullets).
Meaning ClassifyFullDefinition(std::string_view full);
// The bullets of a full definition, in order, without the bullet.
std::vector<std::string> DefinitionBullets(std::string_view full);
// The full definition as plain lines: each heading in brackets, each definition after a bullet.
std::string FormatFullDefinition(std::string_view full);

// Installs a resource loader over `resources` for the game's lookup code while it lives.
class GameDefinitions {
public:
    explicit GameDefinitions(const std::filesystem::path& resources);
    ~GameDefinitions();
    GameDefinitions(const GameDefinitions&) = delete;
    GameDefinitions& operator=(const GameDefinitions&) = delete;

    std::string Short(std::string_view word, DictionaryId dictionary) const;
    std::string Full(std::string_view word, DictionaryId dictionary) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace datatool
