#include "words/CWikiDictionary.h"

#include <vector>

#include "engine/platform/Services.h"
#include "words/CDefinitionKeyTable.h"
#include "words/TextTrim.h"

namespace {

// The key tables are bound to the definition files that ship, so they are read from beside them, once.
CDefinitionKeyTable& FilesKeyFR() {
    static CDefinitionKeyTable table("dic-fr-full/keys");
    return table;
}

CDefinitionKeyTable& FilesKeyEN() {
    static CDefinitionKeyTable table("dic-en-full/keys");
    return table;
}

bool IsEnglish(CGlobalVar::EDictionary Language) {
    return Language == CGlobalVar::EDictionary::EnglishTWL ||
           Language == CGlobalVar::EDictionary::EnglishSOWPODS;
}

constexpr std::size_t kNone = std::string_view::npos;

}  // namespace

void CWikiDictionary::ResetKeyTables() {
    FilesKeyFR().Reset();
    FilesKeyEN().Reset();
}

std::string CWikiDictionary::DefinitionFileFor(std::string_view w, CGlobalVar::EDictionary Language) {
    // Both English dictionaries share one set of definition files; any other value is French, keys
    // included, so that folder and keys always belong together.
    const bool english = IsEnglish(Language);
    const std::string_view folder = english ? "dic-en" : "dic-fr";
    CDefinitionKeyTable& keys = english ? FilesKeyEN() : FilesKeyFR();
    const std::optional<std::string_view> key = keys.FileKeyFor(w);
    if (!key)
        return {};
    std::string fileName(folder);
    fileName += "-full\\dic_";
    fileName += *key;
    return fileName;
}

std::string CWikiDictionary::GetDefinition(std::string_view w, CGlobalVar::EDictionary Language) {
    const std::string fileName = DefinitionFileFor(w, Language);
    CWikiDictionary dictionary;
    if (fileName.empty() || !dictionary.Load(fileName))
        return {};
    return dictionary.FindDefinition(w, false);
}

std::string CWikiDictionary::GetFullDefinition(std::string_view w, CGlobalVar::EDictionary Language) {
    const std::string fileName = DefinitionFileFor(w, Language);
    CWikiDictionary dictionary;
    if (fileName.empty() || !dictionary.Load(fileName))
        return {};
    return dictionary.FindDefinition(w, true);
}

bool CWikiDictionary::DefinitionPending(std::string_view w, CGlobalVar::EDictionary Language) {
    engine::Resources* resources = engine::GetServices().resources;
    if (!resources)
        return false;
    const std::string fileName = DefinitionFileFor(w, Language);
    return !fileName.empty() && resources->Pending(fileName);
}

bool CWikiDictionary::Load(std::string_view FileName) {
    engine::Resources* resources = engine::GetServices().resources;
    dataAsset = resources ? resources->LoadText(FileName) : std::nullopt;
    return dataAsset.has_value();
}

std::string CWikiDictionary::FindDefinition(std::string_view word, bool FullDefinition) const {
    std::string result;
    if (!dataAsset)
        return result;
    const std::string_view text = *dataAsset;
    const std::size_t maxDefinitions = gNbDefMax > 0 ? static_cast<std::size_t>(gNbDefMax) : 0;
    std::vector<std::string> definitions;
    std::vector<int> scores;
    definitions.reserve(maxDefinitions);
    scores.reserve(maxDefinitions);

    std::string header = "w=";
    header += word;
    header += '\n';

    // The text is searched as it stands, not parsed into records. A header at the very first character is
    // never taken, and a record is read only up to the next header: the files are cut with that in mind.
    std::size_t h = text.find(header);
    while (h != kNone && h > 0) {
        const std::size_t end = text.find("\nw=", h + 2);
        std::size_t from = h + 1;
        for (;;) {
            const std::size_t v = text.find("v=", from);
            if (v == kNone || end == kNone || v >= end)
                break;
            from = v + 1;
            const std::size_t eol = text.find('\n', v + 1);
            if (eol == kNone)
                return result;
            result += "<color=black>";
            result += TrimWhiteSpace(text.substr(v + 2, eol - (v + 2)));
            result += "</color>\n\n";

            // Definitions are gathered to the end of the record, not to the next heading line.
            definitions.clear();
            scores.clear();
            std::size_t d = text.find("\n#", v + 1);
            while (d != kNone && d < end) {
                const std::size_t e = text.find('\n', d + 1);
                if (e == kNone || definitions.size() >= maxDefinitions)
                    break;
                const std::string_view stored = TrimWhiteSpace(text.substr(d + 2, e - (d + 2)));
                if (!stored.empty()) {
                    definitions.push_back(DecompressDefinition(stored));
                    scores.push_back(GetDefinitionHeuristic(stored));
                }
                d = text.find("\n#", e);
            }
            const std::size_t n = definitions.size();

            if (FullDefinition) {
                // This exchange sort fixes the order of equal scores; keep it.
                for (std::size_t p = 0; p + 1 < n; ++p) {
                    for (std::size_t q = p + 1; q < n; ++q) {
                        if (scores[p] < scores[q]) {
                            std::swap(scores[p], scores[q]);
                            std::swap(definitions[p], definitions[q]);
                        }
                    }
                }
                for (const std::string& definition : definitions) {
                    result += "\u2022 ";
                    result += definition;
                    result += "\n\n";
                }
            } else if (n > 0) {
                // Every score is positive; the first of the highest wins.
                std::size_t best = 0;
                int bestScore = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    if (scores[i] > bestScore) {
                        bestScore = scores[i];
                        best = i;
                    }
                }
                return definitions[best];
            }
        }
        h = text.find(header, h + 1);
    }
    return result;
}
