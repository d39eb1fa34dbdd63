#pragma once
// Definitions of words from the definition files: short excerpts of Wiktionary, one record per word,
// split over many files by alphabetical range. A lookup picks the file from the language's key table,
// loads it into a short-lived CWikiDictionary and searches its text.
//
// Record layout, as the files are cut: "w=" WORD, then "v=" heading lines, then "#" definition lines,
// all ended by line feeds. Definitions may be stored in a French shorthand ("@c3aimer") that is expanded
// as it is read, and every definition is ranked so the best comes first.

#include <optional>
#include <string>
#include <string_view>

#include "core/CGlobalVar.h"

class CWikiDictionary {
public:
    // The single best definition of `w` as plain text, or "" when there is none. Both English dictionaries
    // share one set of files; a value out of range is French.
    static std::string GetDefinition(std::string_view w, CGlobalVar::EDictionary Language);
    // Every heading of `w` in black with its definitions below it, best first, as rich text; or "".
    static std::string GetFullDefinition(std::string_view w, CGlobalVar::EDictionary Language);
    // The same for a dictionary held as an integer, as stored settings and game records hold it.
    static std::string GetDefinition(std::string_view w, int Language) {
        return GetDefinition(w, static_cast<CGlobalVar::EDictionary>(Language));
    }
    static std::string GetFullDefinition(std::string_view w, int Language) {
        return GetFullDefinition(w, static_cast<CGlobalVar::EDictionary>(Language));
    }

    // True while the definition file of `w` is being fetched: GetDefinition and GetFullDefinition answer ""
    // until then, and the real answer after.
    static bool DefinitionPending(std::string_view w, CGlobalVar::EDictionary Language);

    // Loads the definition file at `FileName` into dataAsset; false (and dataAsset empty) if there is none.
    [[nodiscard]] bool Load(std::string_view FileName);
    // Searches the loaded file for `word`: the full text when FullDefinition, else the best definition.
    std::string FindDefinition(std::string_view word, bool FullDefinition) const;

    // The definition file that holds `w` ("dic-fr-full\dic_KEY"), or "" when the language's key table is
    // unusable.
    static std::string DefinitionFileFor(std::string_view w, CGlobalVar::EDictionary Language);

    // Forgets the key tables read so far, so that the next lookup reads them again (tests swap fixtures).
    static void ResetKeyTables();

    std::optional<std::string> dataAsset;
    // The most definition lines gathered under one heading line.
    int gNbDefMax = 50;

private:
    friend struct CWikiDictionaryTestPeer;

    // Expands one stored definition line; the line itself when it is not shorthand, "" (with a warning
    // line in the log) when the shorthand is not recognised.
    static std::string DecompressDefinition(std::string_view def);
    // Ranks one stored definition line, from 120 to 1000: forms of other words and dated senses rank lower.
    static int GetDefinitionHeuristic(std::string_view Def);
};
