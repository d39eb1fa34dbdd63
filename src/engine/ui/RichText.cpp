/*
 * Splits marked-up label text into runs of uniform style in one left-to-right scan. At each '<'
 * the scan finds the next '>' and asks ParseTag whether the text between them is a tag. An
 * accepted tag first flushes the text before it in the old style, then changes the bold or italic
 * counter or the size or colour stack. A rejected one stays in the text because the scan only
 * steps past its '<'. StripRichTextTags runs the same scan and discards the styles, so both agree
 * on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <utility>

#include "engine/FloatParse.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The colour names labels may use; the usual rich-text set.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", Color::FromRGBA8(0, 255, 255)},     {"black", Color::FromRGBA8(0, 0, 0)},
    {"blue", Color::FromRGBA8(0, 0, 255)},       {"brown", Color::FromRGBA8(165, 42, 42)},
    {"cyan", Color::FromRGBA8(0, 255, 255)},     {"darkblue", Color::FromRGBA8(0, 0, 160)},
    {"fuchsia", Color::FromRGBA8(255, 0, 255)},  {"green", Color::FromRGBA8(0, 128, 0)},
    {"grey", Color::FromRGBA8(128, 128, 128)},   {"lightblue", Color::FromRGBA8(173, 216, 230)},
    {"lime", Color::FromRGBA8(0, 255, 0)},       {"magenta", Color::FromRGBA8(255, 0, 255)},
    {"maroon", Color::FromRGBA8(128, 0, 0)},     {"navy", Color::FromRGBA8(0, 0, 128)},
    {"olive", Color::FromRGBA8(128, 128, 0)},    {"orange", Color::FromRGBA8(255, 165, 0)},
    {"purple", Color::FromRGBA8(128, 0, 128)},   {"red", Color::FromRGBA8(255, 0, 0)},
    {"silver", Color::FromRGBA8(192, 192, 192)}, {"teal", Color::FromRGBA8(0, 128, 128)},
    {"white", Color::FromRGBA8(255, 255, 255)},  {"yellow", Color::FromRGBA8(255, 255, 0)},
}};

// Handles ASCII letters only and ignores the locale, so bytes of multi-byte characters pass
// through unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

// Returns -1 for a non-hex character, so callers must check the result before combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Removes one matching pair of quotes. The length check keeps a lone quote from serving as both
// the opening and the closing one; mismatched quotes are left in place.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Accepts sizes above 0 and up to 10000, and writes `size` only on success.
bool ParseSize(std::string_view value, float& size) {
    value = Unquote(value);
    if (value.empty())
        return false;
    float parsed = 0;
    // Written as !(parsed > 0) so that NaN, which fails every comparison, is rejected too.
    if (!ParseWholeFloat(value, parsed) || !(parsed > 0) || parsed > 10000)
        return false;
    size = parsed;
    return true;
}

enum class TagKind { Bold, Italic, Size, Color };

// `size` and `color` carry a value only for an opening tag of the matching kind.
struct Tag {
    TagKind kind;
    bool closing = false;
    float size = 0;
    Color color;
};

// Parses the inside of <...>; false when it is not a tag we know.
bool ParseTag(std::string_view inside, Tag& tag) {
    tag.closing = !inside.empty() && inside.front() == '/';
    if (tag.closing)
        inside.remove_prefix(1);
    const std::size_t eq = inside.find('=');
    // Without '=' the position is npos and the name is the whole inside; "size=20" gives the name
    // "size" and leaves "20" as the value.
    const std::string_view name = inside.substr(0, eq);
    const bool hasValue = eq != std::string_view::npos;
    if (tag.closing && hasValue)
        return false;
    if (EqualsIgnoreCase(name, "b") && !hasValue) {
        tag.kind = TagKind::Bold;
        return true;
    }
    if (EqualsIgnoreCase(name, "i") && !hasValue) {
        tag.kind = TagKind::Italic;
        return true;
    }
    if (EqualsIgnoreCase(name, "size")) {
        tag.kind = TagKind::Size;
        // A closing tag needs no value, but an opening one without a usable value is refused and
        // so stays visible as text.
        return tag.closing || (hasValue && ParseSize(inside.substr(eq + 1), tag.size));
    }
    if (EqualsIgnoreCase(name, "color")) {
        tag.kind = TagKind::Color;
        return tag.closing || (hasValue && ParseRichTextColor(Unquote(inside.substr(eq + 1)), tag.color));
    }
    return false;
}

}  // namespace

// `color` is written only on success. Quotes are not removed here; ParseTag does that before
// calling.
bool ParseRichTextColor(std::string_view value, Color& color) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return false;
        // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
        // 255. The length is already known to be 6 or 8, so each pair has its second digit.
        int bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]);
            const int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0)
                return false;
            bytes[i / 2] = hi * 16 + lo;
        }
        color = Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(named.name, value)) {
            color = named.color;
            return true;
        }
    }
    return false;
}

std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
    std::vector<StyledRun> runs;
    auto append = [&](std::string_view piece, const TextStyle& style) {
        if (piece.empty())
            return;
        // Merging here hides tags that change nothing: "a<b></b>c" comes out as the single run
        // "ac".
        if (!runs.empty() && runs.back().style == style) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), style});
        }
    };
    if (!richText) {
        append(text, base);
        return runs;
    }

    // One stack per kind of tag: a closing tag restores the value before its opening tag.
    std::vector<float> sizes;
    std::vector<Color> colors;
    // Counters are enough for on/off styles and still respect nesting: in "<b><b>x</b>y</b>" the y
    // is bold, because one level is still open.
    int bold = 0;
    int italic = 0;
    // Rebuilds the style from `base` each time, taking the innermost size and colour. Tags can add
    // bold or italic but cannot remove what `base` already has.
    auto current = [&] {
        TextStyle s = base;
        if (!sizes.empty())
            s.fontSize = sizes.back();
        if (!colors.empty())
            s.color = colors.back();
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    };

    // Start of the text not yet appended; it moves only when a tag is accepted.
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // If no '>' follows, no later tag can be complete either, so the scan ends and the rest is
        // appended as text.
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos)
            break;
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        Tag tag{};
        // A tag must not contain another '<' (so "a < b <b>" keeps the first '<' as text), and a closing tag
        // needs something open to close.
        bool applied = inside.find('<') == std::string_view::npos && ParseTag(inside, tag);
        // Only the tag's own kind is checked, so tags of different kinds may overlap:
        // "<b><i></b></i>" is accepted throughout.
        if (applied && tag.closing) {
            switch (tag.kind) {
                case TagKind::Bold:
                    applied = bold > 0;
                    break;
                case TagKind::Italic:
                    applied = italic > 0;
                    break;
                case TagKind::Size:
                    applied = !sizes.empty();
                    break;
                case TagKind::Color:
                    applied = !colors.empty();
                    break;
            }
        }
        if (!applied) {
            // Advances by one character rather than past the '>', so that a '<' inside the
            // rejected span still gets its turn.
            ++i;
            continue;
        }
        // The text before the tag keeps the style in force before the tag.
        append(text.substr(literalStart, i - literalStart), current());
        switch (tag.kind) {
            case TagKind::Bold:
                bold += tag.closing ? -1 : 1;
                break;
            case TagKind::Italic:
                italic += tag.closing ? -1 : 1;
                break;
            case TagKind::Size:
                if (tag.closing)
                    sizes.pop_back();
                else
                    sizes.push_back(tag.size);
                break;
            case TagKind::Color:
                if (tag.closing)
                    colors.pop_back();
                else
                    colors.push_back(tag.color);
                break;
        }
        i = close + 1;
        literalStart = i;
    }
    // When the text ends in a tag, this piece is empty and `append` drops it.
    append(text.substr(literalStart), current());
    return runs;
}

std::string StripRichTextTags(std::string_view text) {
    std::string plain;
    for (const StyledRun& run : ParseRichText(text, TextStyle{}, true))
        plain += run.text;
    return plain;
}

}  // namespace engine
