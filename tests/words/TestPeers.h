/*
 * Each peer struct forwards its calls unchanged to one word class, so tests exercise the real
 * helpers rather than copies. Reaching private members requires that class to name its peer as a
 * friend, so renaming a struct here means changing that declaration as well.
 */
#pragma once
// Access to the private helpers of the word classes, for tests and fuzz targets only.

#include <string>
#include <string_view>

#include "words/CDictionary.h"
#include "words/CPageDictionary.h"
#include "words/CWikiDictionary.h"

struct CDictionaryTestPeer {
    // Takes a loaded dictionary object, unlike the letter helpers below, which are static and need
    // none.
    static int FindWordApprox(CDictionary& dictionary, std::string_view word) {
        return dictionary.FindWordApprox(word);
    }
    static int CountCommonLetters(std::string_view a, std::string_view b) {
        return CDictionary::CountCommonLetters(a, b);
    }
    static std::string SortString(std::string_view input) { return CDictionary::SortString(input); }
    static std::size_t EntryCount(const CDictionary& dictionary) { return dictionary.EntryCount(); }
};

struct CWikiDictionaryTestPeer {
    static std::string DecompressDefinition(std::string_view def) {
        return CWikiDictionary::DecompressDefinition(def);
    }
    static int GetDefinitionHeuristic(std::string_view def) {
        return CWikiDictionary::GetDefinitionHeuristic(def);
    }
};

struct CPageDictionaryTestPeer {
    static bool MyStrUpr(std::string_view input, std::string& output) {
        return CPageDictionary::MyStrUpr(input, output);
    }
};
