/*
 * Runs the game's own definition lookup over a chosen resources folder and sorts or reformats the
 * text it returns. A GameDefinitions object swaps the engine's global resource loader for one that
 * reads that folder, and puts the former services back when it is destroyed; lookups go through
 * that global state. The full text is cut at blank lines into headings and bullets, which the
 * classifier and the plain formatter then read.
 */
#include "GameDefinitions.h"

#include <algorithm>
#include <optional>

#include "DataError.h"
#include "DefinitionCoverage.h"
#include "TextFile.h"
#include "core/CGlobalVar.h"
#include "engine/platform/Services.h"
#include "words/CWikiDictionary.h"

namespace datatool {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeadingOpen = "<color=black>";
constexpr std::string_view kHeadingClose = "</color>";
constexpr std::string_view kBullet = "\u2022 ";

CGlobalVar::EDictionary GameDictionary(DictionaryId id) {
    switch (id) {
        case DictionaryId::French:
            return CGlobalVar::EDictionary::French;
        case DictionaryId::EnglishTWL:
            return CGlobalVar::EDictionary::EnglishTWL;
        case DictionaryId::EnglishSOWPODS:
            return CGlobalVar::EDictionary::EnglishSOWPODS;
    }
    // Reached only by a value outside the enum; it also gives the function a return on every path.
    return CGlobalVar::EDictionary::French;
}

// Text resources from the folder, the way the game's loader maps them (a backslash is a folder separator);
// no sprites.
class FolderTexts final : public engine::Resources {
public:
    // The root is joined with each requested path; nothing is read until the first LoadText.
    explicit FolderTexts(fs::path root) : m_Root(std::move(root)) {}

    std::optional<std::string> LoadText(std::string_view path) override {
        std::string relative(path);
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const fs::path file = m_Root / relative;
        // Checked after the backslashes are turned, so "\x" is refused like "/x": joining an
        // absolute path would discard the root. Any ".." is refused too, even inside a file name.
        // Refused paths and missing files both give nullopt.
        if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos ||
            !fs::is_regular_file(file)) {
            return std::nullopt;
        }
        // Lookups come in alphabetical order, so most of them read the file read just before.
        if (file != m_LastFile) {
            // Only one file is kept, and it is not read again while requests stay on it, so a
            // change on disk goes unseen until another file has been loaded.
            m_LastText = ReadWholeFile(file);
            m_LastFile = file;
        }
        return m_LastText;
    }
    std::shared_ptr<engine::Sprite> LoadSprite(std::string_view) override { return nullptr; }

private:
    fs::path m_Root;
    fs::path m_LastFile;
    std::string m_LastText;
};

// Lines that only name a form: the usual form wordings naming a base word ("… of hem", "… de œuf", "… du
// verbe simuler"), with nothing after it. "Third-person plural pronoun." says what a word is.
bool IsFormOnly(std::string_view line) {
    const bool namesBase = line.find(" of ") != std::string_view::npos ||
                           line.find(" de ") != std::string_view::npos ||
                           line.find(" du ") != std::string_view::npos;
    // A colon means something follows the base word, so a line such as "Plural of hem: an edge."
    // counts as a meaning.
    return IsFormOfDefinition(line) && namesBase && line.find(':') == std::string_view::npos;
}

}  // namespace

const std::vector<DictionaryInfo>& Dictionaries() {
    static const std::vector<DictionaryInfo> kDictionaries = {
        {DictionaryId::French, "fr", "French", "grids-fr"},
        {DictionaryId::EnglishTWL, "en-twl", "English TWL", "grids-en-twl"},
        {DictionaryId::EnglishSOWPODS, "en-sowpods", "English SOWPODS", "grids-en-sowpods"},
    };
    return kDictionaries;
}

const DictionaryInfo& DictionaryNamed(std::string_view name) {
    for (const auto& info : Dictionaries()) {
        if (name == info.name) {
            return info;
        }
    }
    throw DataError("unknown dictionary \"" + std::string(name) + "\" (fr, en-twl or en-sowpods)");
}

// A bullet's text runs to the next blank line or the end. Headings are passed over because only
// the bullet mark is searched for.
std::vector<std::string> DefinitionBullets(std::string_view full) {
    std::vector<std::string> bullets;
    std::size_t at = full.find(kBullet);
    while (at != std::string_view::npos) {
        const std::size_t start = at + kBullet.size();
        const std::size_t end = full.find("\n\n", start);
        bullets.emplace_back(full.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        // Searching from the end of this definition keeps a bullet mark inside its text from
        // starting another one.
        at = full.find(kBullet, end);
    }
    return bullets;
}

// One line with a meaning outweighs any number of form lines. Text without bullets, such as a
// heading alone, counts as Nothing.
Meaning ClassifyFullDefinition(std::string_view full) {
    if (full.empty()) {
        return Meaning::Nothing;
    }
    const auto bullets = DefinitionBullets(full);
    const bool meaning = std::any_of(bullets.begin(), bullets.end(), [](const std::string& line) {
        return !line.empty() && !IsFormOnly(line);
    });
    if (meaning) {
        return Meaning::Meaning;
    }
    return bullets.empty() ? Meaning::Nothing : Meaning::FormsOnly;
}

// Turns "<color=black>Noun</color>", a blank line and "• An edge." into "[Noun]" and an indented
// "• An edge."; the bullet mark is kept from the source text.
std::string FormatFullDefinition(std::string_view full) {
    std::string out;
    std::size_t at = 0;
    while (at < full.size()) {
        std::size_t end = full.find("\n\n", at);
        if (end == std::string_view::npos) {
            end = full.size();
        }
        std::string_view part = full.substr(at, end - at);
        if (part.substr(0, kHeadingOpen.size()) == kHeadingOpen) {
            part.remove_prefix(kHeadingOpen.size());
            // A heading whose closing tag is not at the very end keeps the rest of its text as it
            // stands.
            if (part.size() >= kHeadingClose.size() &&
                part.substr(part.size() - kHeadingClose.size()) == kHeadingClose) {
                part.remove_suffix(kHeadingClose.size());
            }
            out += "[";
            out += part;
            out += "]\n";
        } else if (!part.empty()) {
            out += "  ";
            out += part;
            out += "\n";
        }
        // Steps over the two line feeds; after the last part this goes past the end, which stops
        // the loop.
        at = end + 2;
    }
    return out;
}

// The engine holds a pointer to texts, so Impl sits on the heap and restores the services in its
// destructor body, before its members go. When several of these overlap, they must be destroyed in
// reverse order, as each puts back what it found.
struct GameDefinitions::Impl {
    explicit Impl(const fs::path& resources) : texts(resources), saved(engine::GetServices()) {
        // Starts from a copy of the current services so that only the resource loader changes.
        engine::Services services = saved;
        services.resources = &texts;
        engine::SetServices(services);
        // Key tables are reset at both swaps, so that none read through one loader serves lookups
        // through the other.
        CWikiDictionary::ResetKeyTables();
    }
    ~Impl() {
        engine::SetServices(saved);
        CWikiDictionary::ResetKeyTables();
    }
    FolderTexts texts;
    engine::Services saved;
};

GameDefinitions::GameDefinitions(const fs::path& resources) : m_Impl(std::make_unique<Impl>(resources)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
GameDefinitions::~GameDefinitions() = default;

std::string GameDefinitions::Short(std::string_view word, DictionaryId dictionary) const {
    return CWikiDictionary::GetDefinition(word, GameDictionary(dictionary));
}

std::string GameDefinitions::Full(std::string_view word, DictionaryId dictionary) const {
    return CWikiDictionary::GetFullDefinition(word, GameDictionary(dictionary));
}

}  // namespace datatool
