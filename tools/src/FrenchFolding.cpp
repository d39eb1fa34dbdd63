#include "FrenchFolding.h"

#include <cstdint>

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
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            return -1;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return cp;
}

// The letters a code point folds to, or nullptr when the page would drop it.
const char* FoldCodePoint(std::int32_t cp) {
    static const char* const kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                             "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    if (cp >= 'a' && cp <= 'z') {
        return kLetters[cp - 'a'];
    }
    if (cp >= 'A' && cp <= 'Z') {
        return kLetters[cp - 'A'];
    }
    if ((cp >= 192 && cp <= 194) || (cp >= 224 && cp <= 229)) {
        return "A";
    }
    if (cp == 198 || cp == 230) {
        return "AE";
    }
    if (cp == 199 || cp == 231) {
        return "C";
    }
    if ((cp >= 200 && cp <= 203) || (cp >= 232 && cp <= 235)) {
        return "E";
    }
    if ((cp >= 204 && cp <= 207) || (cp >= 236 && cp <= 239)) {
        return "I";
    }
    if (cp == 209 || cp == 241) {
        return "N";
    }
    if ((cp >= 210 && cp <= 212) || (cp >= 242 && cp <= 246) || cp == 248 || cp == 333) {
        return "O";
    }
    if ((cp >= 217 && cp <= 220) || (cp >= 249 && cp <= 252)) {
        return "U";
    }
    if (cp == 221 || cp == 253 || cp == 255) {
        return "Y";
    }
    if (cp == 338 || cp == 339) {
        return "OE";
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> FoldFrenchEntry(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char* letters = FoldCodePoint(DecodeUtf8(utf8, pos));
        if (letters == nullptr) {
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
