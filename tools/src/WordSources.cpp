/*
 * Turns word list text into sorted vectors without repeats and writes them back as text.
 * Line-based input goes through ForEachLine and the JSON list through its own parser; each parser
 * filters or rejects entries and then calls SortUnique. AmericanSubset relies on that order in the
 * list it is given.
 */
#include "WordSources.h"

#include <algorithm>

#include "DataError.h"
#include "FrenchFolding.h"
#include "JsonStringArray.h"

namespace datatool {

namespace {

// Calls visit with each line and its number, counted from 1. Blank lines are visited and counted
// too, but a final LF adds no extra line: "AB\r\n\nCD\n" gives "AB", "" and "CD" as 1, 2 and 3.
template <typename Visitor>
void ForEachLine(std::string_view text, Visitor visit) {
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further LF, end is npos and substr takes all that remains.
        std::string_view line = text.substr(0, end);
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        visit(line, ++lineNumber);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
}

bool IsUpperWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsLowerWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Changes only a to z; other bytes pass through, so IsUpperWord can still reject them afterwards.
std::string Upper(std::string_view word) {
    std::string out(word);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

}  // namespace

void SortUnique(WordList& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

WordList ParseSowpods(std::string_view text) {
    WordList words;
    ForEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        if (line.empty()) {
            return;
        }
        // One bad line stops the whole parse; the message quotes at most 40 bytes of it.
        if (!IsUpperWord(line)) {
            throw DataError("SOWPODS line " + std::to_string(lineNumber) +
                            " is not a word of A-Z: " + std::string(line.substr(0, 40)));
        }
        words.emplace_back(line);
    });
    SortUnique(words);
    return words;
}

WordList ParseFrenchWords(std::string_view json) {
    WordList words;
    for (const std::string& entry : ParseJsonStringArray(json)) {
        if (auto folded = FoldFrenchEntry(entry)) {
            words.push_back(std::move(*folded));
        }
    }
    SortUnique(words);
    return words;
}

WordList AmericanSubset(const WordList& sowpods, std::string_view systemList) {
    WordList american;
    ForEachLine(systemList, [&](std::string_view line, std::size_t) {
        // The case test has to come before Upper, which would make "Polish" and "polish" the same.
        if (IsLowerWord(line)) {
            american.push_back(Upper(line));
        }
    });
    SortUnique(american);
    WordList both;
    // set_intersection needs both ranges in ascending order, so sowpods must already be sorted.
    std::set_intersection(sowpods.begin(), sowpods.end(), american.begin(), american.end(),
                          std::back_inserter(both));
    return both;
}

WordList ParseUserWordList(std::string_view text, std::size_t& skipped) {
    WordList words;
    skipped = 0;
    ForEachLine(text, [&](std::string_view line, std::size_t) {
        // Only trailing blanks are trimmed: "cat \t" becomes "CAT", while " cat" is counted as
        // skipped. Blank lines are dropped uncounted.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            return;
        }
        std::string word = Upper(line);
        if (IsUpperWord(word)) {
            words.push_back(std::move(word));
        } else {
            ++skipped;
        }
    });
    SortUnique(words);
    return words;
}

std::string FormatWordList(const WordList& words) {
    std::size_t size = 0;
    for (const auto& word : words) {
        // The extra one is for the LF, so the reserved size is exact.
        size += word.size() + 1;
    }
    std::string out;
    out.reserve(size);
    for (const auto& word : words) {
        out += word;
        out += '\n';
    }
    return out;
}

}  // namespace datatool
