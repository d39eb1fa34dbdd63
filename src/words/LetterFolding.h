#pragma once
// How a letter folds to the word lists' alphabet, A to Z: case and accents removed, the ligatures written
// out (Œ as OE, Æ as AE, as the lists spell them). One table for everything that folds text: the
// dictionary page folds what the player types with it (and drops what it does not list), the data builder
// folds the source word lists with it (and leaves out a word holding anything else), and the definitions
// step of the data builder (tools/defs) reads this very table from this file, so keep one
// {U'x', "LETTERS"} pair per entry, as below.
//
// Upper- and lower-case forms of a letter always fold alike.

#include <array>
#include <cstddef>
#include <string_view>

namespace letter_folding {

struct Entry {
    char32_t codePoint;
    std::string_view letters;
};

// clang-format off
// (one row per base letter reads better than one entry per line)
inline constexpr Entry kTable[] = {
    {U'A', "A"}, {U'B', "B"}, {U'C', "C"}, {U'D', "D"}, {U'E', "E"}, {U'F', "F"}, {U'G', "G"},
    {U'H', "H"}, {U'I', "I"}, {U'J', "J"}, {U'K', "K"}, {U'L', "L"}, {U'M', "M"}, {U'N', "N"},
    {U'O', "O"}, {U'P', "P"}, {U'Q', "Q"}, {U'R', "R"}, {U'S', "S"}, {U'T', "T"}, {U'U', "U"},
    {U'V', "V"}, {U'W', "W"}, {U'X', "X"}, {U'Y', "Y"}, {U'Z', "Z"},
    {U'a', "A"}, {U'b', "B"}, {U'c', "C"}, {U'd', "D"}, {U'e', "E"}, {U'f', "F"}, {U'g', "G"},
    {U'h', "H"}, {U'i', "I"}, {U'j', "J"}, {U'k', "K"}, {U'l', "L"}, {U'm', "M"}, {U'n', "N"},
    {U'o', "O"}, {U'p', "P"}, {U'q', "Q"}, {U'r', "R"}, {U's', "S"}, {U't', "T"}, {U'u', "U"},
    {U'v', "V"}, {U'w', "W"}, {U'x', "X"}, {U'y', "Y"}, {U'z', "Z"},
    {U'À', "A"}, {U'Á', "A"}, {U'Â', "A"}, {U'Ã', "A"}, {U'Ä', "A"}, {U'Å', "A"},
    {U'à', "A"}, {U'á', "A"}, {U'â', "A"}, {U'ã', "A"}, {U'ä', "A"}, {U'å', "A"},
    {U'Æ', "AE"}, {U'æ', "AE"},
    {U'Ç', "C"}, {U'ç', "C"},
    {U'È', "E"}, {U'É', "E"}, {U'Ê', "E"}, {U'Ë', "E"},
    {U'è', "E"}, {U'é', "E"}, {U'ê', "E"}, {U'ë', "E"},
    {U'Ì', "I"}, {U'Í', "I"}, {U'Î', "I"}, {U'Ï', "I"},
    {U'ì', "I"}, {U'í', "I"}, {U'î', "I"}, {U'ï', "I"},
    {U'Ñ', "N"}, {U'ñ', "N"},
    {U'Ò', "O"}, {U'Ó', "O"}, {U'Ô', "O"}, {U'Õ', "O"}, {U'Ö', "O"}, {U'Ø', "O"}, {U'Ō', "O"},
    {U'ò', "O"}, {U'ó', "O"}, {U'ô', "O"}, {U'õ', "O"}, {U'ö', "O"}, {U'ø', "O"}, {U'ō', "O"},
    {U'Œ', "OE"}, {U'œ', "OE"},
    {U'Ù', "U"}, {U'Ú', "U"}, {U'Û', "U"}, {U'Ü', "U"},
    {U'ù', "U"}, {U'ú', "U"}, {U'û', "U"}, {U'ü', "U"},
    {U'Ý', "Y"}, {U'Ÿ', "Y"},
    {U'ý', "Y"}, {U'ÿ', "Y"},
};
// clang-format on

// Every code point of the table lies below this.
inline constexpr char32_t kEnd = 0x180;

// The table by code point, for one look-up per character.
inline constexpr auto kByCodePoint = [] {
    std::array<std::string_view, kEnd> letters{};
    for (const Entry& entry : kTable)
        letters[entry.codePoint] = entry.letters;
    return letters;
}();

// The letters `codePoint` folds to; "" for a character outside the table.
constexpr std::string_view Fold(char32_t codePoint) {
    return codePoint < kEnd ? kByCodePoint[codePoint] : std::string_view{};
}

// The table is what the builder and the page rely on: every entry folds to A-Z, none is listed twice.
constexpr bool TableIsSound() {
    std::array<bool, kEnd> seen{};
    for (const Entry& entry : kTable) {
        if (entry.codePoint >= kEnd || seen[entry.codePoint] || entry.letters.empty())
            return false;
        seen[entry.codePoint] = true;
        for (char c : entry.letters) {
            if (c < 'A' || c > 'Z')
                return false;
        }
    }
    return true;
}
static_assert(TableIsSound());

}  // namespace letter_folding
