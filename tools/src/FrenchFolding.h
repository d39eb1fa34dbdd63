#pragma once
// Folds an entry of the French source list to the letters A to Z the way the dictionary page folds typed
// text, so that every word the page can produce is found: accents removed, the ligatures written out as OE
// and AE (our lists hold A to Z only). An entry with any other character (hyphen, apostrophe, digit, an
// upper-case letter the page drops) is not a word of the list and gives nothing.

#include <optional>
#include <string>
#include <string_view>

namespace datatool {

std::optional<std::string> FoldFrenchEntry(std::string_view utf8);

}  // namespace datatool
