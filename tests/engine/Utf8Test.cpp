/*
 * Checks UTF-8 decoding, counting, cutting and encoding against each other. DecodeAll walks a text
 * one Decode at a time, and the code points expected of it also fix what Count must return and how
 * much Cut must keep. Encoding is checked by decoding its result, along with values it must
 * refuse.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr char32_t R = utf8::kReplacement;

// Every code point a text decodes to, walking it as Count and Cut do.
std::vector<char32_t> DecodeAll(std::string_view text) {
    std::vector<char32_t> out;
    // The step is d.length, so Decode must consume at least one byte of a non-empty text, even an
    // ill-formed one, for the walk to end.
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Decoded d = utf8::Decode(text.substr(i));
        EXPECT_GE(d.length, 1u);
        out.push_back(d.codePoint);
        i += d.length;
    }
    return out;
}

TEST(Utf8Test, DecodesWellFormedTextAndReplacesEachIllFormedPart) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> codePoints;
    };
    // The number of replacements depends on how far a sequence was still possible. E2 82 is a good
    // start of three bytes, so the break before z costs one; 80 can never follow E0, so E0, 80 and
    // AF are each replaced on their own.
    const Case cases[] = {
        {"empty", "", {}},
        {"ascii", "Az 0", {'A', 'z', ' ', '0'}},
        {"each length", "\x7F\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0x7F, 0xE9, 0x20AC, 0x1F600}},
        {"edges", "\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", {0x80, 0xFFFF, 0x10FFFF}},
        {"lone continuation bytes", "a\x80\xBFz", {'a', R, R, 'z'}},
        {"truncated at the end", "ch\xC3", {'c', 'h', R}},
        {"truncated three-byte sequence", "\xE2\x82z", {R, 'z'}},
        {"truncated four-byte sequence", "\xF0\x9F\x98", {R}},
        {"lead followed by a lead", "\xC3\xC3\xA9", {R, 0xE9}},
        {"overlong two bytes", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"bytes that never appear", "\xF5\xFE\xFF", {R, R, R}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeAll(c.text), c.codePoints) << c.name;
        EXPECT_EQ(utf8::Count(c.text), c.codePoints.size()) << c.name;
        // A cut after each code point ends where the walk put it, and cutting past the end keeps it all.
        for (std::size_t n = 0; n <= c.codePoints.size(); ++n)
            EXPECT_EQ(utf8::Count(utf8::Cut(c.text, n)), n) << c.name << ", cut at " << n;
        EXPECT_EQ(utf8::Cut(c.text, c.codePoints.size() + 1), c.text) << c.name;
    }
    EXPECT_FALSE(utf8::Decode("\xC3").valid);
    EXPECT_TRUE(utf8::Decode("\xC3\xA9").valid);
    EXPECT_EQ(utf8::Decode("").length, 0u);
}

TEST(Utf8Test, EncodesWhatDecodesBackAndRefusesWhatIsNotACharacter) {
    // The list holds the first and last code points of each encoded length, and D7FF and E000 on
    // either side of the surrogates. Zero encodes to a byte of its own, so its length is 1 and not
    // 0.
    for (char32_t c :
         {char32_t{0}, char32_t{'A'}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800},
          char32_t{0xD7FF}, char32_t{0xE000}, char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
        const std::string bytes = utf8::Encode(c);
        const utf8::Decoded d = utf8::Decode(bytes);
        EXPECT_TRUE(d.valid) << std::hex << static_cast<std::uint32_t>(c);
        EXPECT_EQ(d.codePoint, c);
        EXPECT_EQ(d.length, bytes.size());
    }
    EXPECT_EQ(utf8::Encode(0xE9), "\xC3\xA9");
    // The x shows that a refused code point leaves the caller's string as it was.
    std::string out = "x";
    for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}})
        EXPECT_FALSE(utf8::Encode(bad, out));
    EXPECT_EQ(out, "x");
}

}  // namespace
