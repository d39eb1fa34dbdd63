/*
 * Decode is the base of the reading side: it judges the sequence at the start of a text and says
 * how many bytes to step over. Count and Cut repeat that step, so they move by the same
 * boundaries. Encode goes the other way and refuses the values Decode would never return as valid.
 */
#include "engine/Utf8.h"

namespace engine::utf8 {

namespace {

struct Range {
    unsigned char low, high;
};

constexpr Range kContinuation{0x80, 0xBF};

// The byte ranges of each well-formed sequence, by lead byte; the second byte's range is narrower after
// some leads, which is what keeps out overlong forms (E0, F0), surrogates (ED) and values past U+10FFFF
// (F4).
struct Form {
    std::size_t length;
    Range second;
    char32_t leadBits;
};

bool FormOf(unsigned char lead, Form& form) {
    // Starts at C2 because C0 and C1 could lead nothing but overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        form = {2, kContinuation, lead & 0x1Fu};
    else if (lead == 0xE0)
        form = {3, {0xA0, 0xBF}, lead & 0x0Fu};
    else if (lead == 0xED)
        form = {3, {0x80, 0x9F}, lead & 0x0Fu};
    else if (lead >= 0xE1 && lead <= 0xEF)
        form = {3, kContinuation, lead & 0x0Fu};
    else if (lead == 0xF0)
        form = {4, {0x90, 0xBF}, lead & 0x07u};
    else if (lead == 0xF4)
        form = {4, {0x80, 0x8F}, lead & 0x07u};
    else if (lead >= 0xF1 && lead <= 0xF3)
        form = {4, kContinuation, lead & 0x07u};
    else
        return false;
    return true;
}

bool In(unsigned char byte, Range range) {
    return byte >= range.low && byte <= range.high;
}

}  // namespace

Decoded Decode(std::string_view text) {
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1, true};
    Form form{};
    if (!FormOf(lead, form))
        return {kReplacement, 1, false};
    // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 is
    // 233, U+00E9.
    char32_t value = form.leadBits;
    for (std::size_t i = 1; i < form.length; ++i) {
        const Range range = i == 1 ? form.second : kContinuation;
        // The length returned is the i bytes accepted so far, without the offending one, which may
        // start a sequence of its own. E2 82 at the end of the text reads as one replacement of
        // length 2.
        if (i >= text.size() || !In(static_cast<unsigned char>(text[i]), range))
            return {kReplacement, i, false};
        value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    return {value, form.length, true};
}

bool Encode(char32_t c, std::string& out) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    const auto byte = [&](char32_t b) { out += static_cast<char>(b); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then 6 and 6.
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
    return true;
}

std::string Encode(char32_t codePoint) {
    std::string out;
    Encode(codePoint, out);
    return out;
}

std::size_t Count(std::string_view text) {
    std::size_t count = 0;
    // Always advances, since Decode takes at least one byte from a text that is not empty.
    for (std::size_t i = 0; i < text.size(); i += Decode(text.substr(i)).length)
        ++count;
    return count;
}

std::string_view Cut(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (; i < text.size() && count > 0; --count)
        i += Decode(text.substr(i)).length;
    // A view into the caller's text, not a copy, so it lasts no longer than that text.
    return text.substr(0, i);
}

}  // namespace engine::utf8
