/*
 * Decodes an entry one code point at a time and joins the letters the shared folding table gives
 * for each. The first malformed sequence or character without letters drops the whole entry, so no
 * partly folded word comes out.
 */
#include "FrenchFolding.h"

#include <cstdint>

#include "words/LetterFolding.h"

namespace datatool {

namespace {

// The next code point of `text` from `pos`, or -1 for a malformed sequence.
std::int32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    std::int32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return -1;
    }
    // Each continuation byte adds six bits: C5 93 starts from 5 and gives (5 << 6) | 0x13 = 0x153,
    // the ligature in "cœur". A sequence cut short by the end of the text is malformed.
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            return -1;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return cp;
}

}  // namespace

std::optional<std::string> FoldFrenchEntry(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::int32_t cp = DecodeUtf8(utf8, pos);
        // The -1 of a malformed sequence must not reach the table as a character, so it becomes an
        // empty result here.
        const std::string_view letters =
            cp < 0 ? std::string_view{} : letter_folding::Fold(static_cast<char32_t>(cp));
        if (letters.empty()) {
            return std::nullopt;
        }
        out += letters;
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace datatool
