#pragma once
// Folds an entry of the French source list to the letters A to Z by the table the dictionary page folds
// typed text with (words/LetterFolding.h), so that every word the page can produce is found: accents
// removed, the ligatures written out as OE and AE (our lists hold A to Z only). An entry with any other
// character (hyphen, apostrophe, digit) is not a word of the list and gives nothing.

#include <optional>
#include <string>
#include <string_view>

namespace datatool {

std::optional<std::string> FoldFrenchEntry(std::string_view utf8);

}  // namespace datatool
