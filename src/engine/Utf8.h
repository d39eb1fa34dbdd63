#pragma once
// UTF-8, the one place that knows its bytes. Texts are std::string / std::string_view holding UTF-8.
//
// Malformed input (a stray continuation byte, a sequence cut short, an overlong form, a surrogate, a code
// point past U+10FFFF, the bytes C0, C1 and F5 to FF) never stops a walk through a text: each maximal
// ill-formed part (the longest start of a valid sequence, at least one byte) reads as one U+FFFD, the
// way browsers and the Unicode standard replace it. Counting and cutting walk the same way, so a count
// and a cut always agree.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    // The code point, or kReplacement when the bytes are not UTF-8.
    char32_t codePoint = 0;
    // Bytes taken from the text: 1 to 4, or 0 for an empty text.
    std::size_t length = 0;
    bool valid = false;
};

// The code point at the start of `text`.
Decoded Decode(std::string_view text);

// Appends the code point's UTF-8 bytes; false (nothing appended) for a surrogate or a value past U+10FFFF.
bool Encode(char32_t codePoint, std::string& out);
// The code point's UTF-8 bytes; empty for a surrogate or a value past U+10FFFF.
std::string Encode(char32_t codePoint);

// The number of code points (an ill-formed part counts as one).
std::size_t Count(std::string_view text);

// The start of `text` holding its first `count` code points (all of it when it has fewer); never ends
// inside a sequence.
std::string_view Cut(std::string_view text, std::size_t count);

}  // namespace engine::utf8
