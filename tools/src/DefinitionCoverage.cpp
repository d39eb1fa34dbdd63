/*
 * Measures how many words of a list have a definition in a folder of definition files.
 * DefinitionIndex reads the files once into maps from word to flags, one map per key, or a single
 * map when there are no keys. Lookup then picks one map by the word's place among the keys and
 * turns the flags into a result. A word stored in a file other than the one its keys point to
 * therefore counts as missing.
 */
#include "DefinitionCoverage.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "TextFile.h"

namespace datatool {

namespace {

// Bits of one word's entry: 1 is a heading with form lines at most, 3 a heading with a real
// definition.
enum : std::uint8_t { kHasHeading = 1, kHasGloss = 2 };

using RecordFlags = std::unordered_map<std::string, std::uint8_t>;

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void ReadRecords(std::string_view text, RecordFlags& records) {
    // A header is only found after a line feed (one at the very first character never is), and a record
    // is only read up to the next header: the last record of a file is never read.
    std::size_t header = text.find("\nw=");
    while (header != std::string_view::npos) {
        const std::size_t next = text.find("\nw=", header + 1);
        if (next == std::string_view::npos) {
            break;
        }
        // The header position is that of the line feed, so the word starts three characters on.
        // With a header at 10, "CHAT" spans 13 to 16 and wordEnd is 17. The search for wordEnd
        // cannot fail, since next is itself a line feed at or after wordStart.
        const std::size_t wordStart = header + 3;
        const std::size_t wordEnd = text.find('\n', wordStart);
        std::uint8_t flags = 0;
        for (std::size_t line = wordEnd + 1; line <= next && line < text.size();) {
            std::size_t lineEnd = text.find('\n', line);
            if (lineEnd == std::string_view::npos || lineEnd > next) {
                lineEnd = next;
            }
            const std::string_view content = text.substr(line, lineEnd - line);
            if (content.substr(0, 2) == "v=") {
                flags |= kHasHeading;
            } else if (!content.empty() && content.front() == '#') {
                // An empty definition line or one that only names a form of another word does not
                // count as a gloss.
                const std::string_view definition = Trim(content.substr(1));
                if (!definition.empty() && !IsFormOfDefinition(definition)) {
                    flags |= kHasGloss;
                }
            }
            line = lineEnd + 1;
        }
        // Definitions are only gathered under a heading.
        if (!(flags & kHasHeading)) {
            flags = 0;
        }
        // Repeated records of a word are merged: flags 1 and 3 give 3. A record without a heading
        // still leaves an entry, with 0, which Lookup reports as nothing.
        records[std::string(text.substr(wordStart, wordEnd - wordStart))] |= flags;
        header = next;
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace

// Tells a line that only points to another word from a real definition, by a leading @ or a known
// opening in either language. The space that ends each prefix matters: "simple past " does not
// match "simple pastry".
bool IsFormOfDefinition(std::string_view text) {
    static const char* const kFormOf[] = {
        "plural of ",
        "alternative form of ",
        "alternative spelling of ",
        "obsolete form of ",
        "archaic form of ",
        "obsolete spelling of ",
        "archaic spelling of ",
        "misspelling of ",
        "past tense ",
        "past participle ",
        "present participle ",
        "simple past ",
        "first-person ",
        "second-person ",
        "third-person ",
        "first- and ",
        "comparative of ",
        "comparative form of ",
        "superlative of ",
        "superlative form of ",
        "inflection of ",
        "pluriel de ",
        "féminin de ",
        "féminin singulier de ",
        "féminin pluriel de ",
        "masculin pluriel de ",
        "participe passé ",
        "participe présent ",
        "première personne ",
        "deuxième personne ",
        "troisième personne ",
        "archaic second-person ",
    };
    if (!text.empty() && text.front() == '@') {
        return true;
    }
    // The first 40 bytes are enough, as the longest prefix, "alternative spelling of ", has 24.
    // Only A to Z are lowered, so "Plural of cat" matches and the accented bytes in the French
    // prefixes are compared unchanged.
    const std::string lower = Lower(text.substr(0, 40));
    return std::any_of(std::begin(kFormOf), std::end(kFormOf),
                       [&](const char* prefix) { return lower.rfind(prefix, 0) == 0; });
}

// A missing folder returns before any map is made, which is why Lookup must test the file count
// before it picks a map.
DefinitionIndex::DefinitionIndex(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        return;
    }
    const auto keysPath = folder / "keys";
    if (std::filesystem::exists(keysPath)) {
        const std::string text = ReadWholeFile(keysPath);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            const std::string_view key = Trim(std::string_view(text).substr(start, end - start));
            if (!key.empty()) {
                m_Keys.emplace_back(key);
            }
            start = end + 1;
        }
    }
    // There is at least one map, so the case without keys can put all its records into map 0.
    m_RecordsPerFile.resize(m_Keys.empty() ? 1 : m_Keys.size());
    if (m_Keys.empty()) {
        for (const auto& item : std::filesystem::directory_iterator(folder)) {
            if (item.is_regular_file() && item.path().filename().string().rfind("dic_", 0) == 0) {
                ReadRecords(ReadWholeFile(item.path()), m_RecordsPerFile[0]);
                ++m_Files;
            }
        }
        return;
    }
    // Map i belongs to key i even when that file is missing; it then stays empty and the later
    // indexes still fit.
    for (std::size_t i = 0; i < m_Keys.size(); ++i) {
        const auto path = folder / ("dic_" + m_Keys[i]);
        if (std::filesystem::exists(path)) {
            ReadRecords(ReadWholeFile(path), m_RecordsPerFile[i]);
            ++m_Files;
        }
    }
}

DefinitionIndex::Found DefinitionIndex::Lookup(const std::string& word) const {
    if (m_Files == 0) {
        return Found::Nothing;
    }
    std::size_t file = 0;
    if (!m_Keys.empty()) {
        // The game's choice: the last file whose next key is not before the word.
        file = static_cast<std::size_t>(std::lower_bound(m_Keys.begin() + 1, m_Keys.end(), word) -
                                        (m_Keys.begin() + 1));
    }
    const auto found = m_RecordsPerFile[file].find(word);
    if (found == m_RecordsPerFile[file].end() || !(found->second & kHasHeading)) {
        return Found::Nothing;
    }
    return (found->second & kHasGloss) ? Found::Gloss : Found::Heading;
}

// A gloss implies a heading, so withGloss never exceeds withAny. The present flag separates a
// folder without definition files from one whose files match no word.
DefinitionCoverage MeasureDefinitionCoverage(const std::filesystem::path& folder, const WordList& words) {
    const DefinitionIndex index(folder);
    DefinitionCoverage coverage;
    coverage.words = words.size();
    coverage.files = index.Files();
    coverage.present = coverage.files > 0;
    for (const auto& word : words) {
        const auto found = index.Lookup(word);
        coverage.withAny += found != DefinitionIndex::Found::Nothing ? 1 : 0;
        coverage.withGloss += found == DefinitionIndex::Found::Gloss ? 1 : 0;
    }
    return coverage;
}

}  // namespace datatool
