#pragma once
// Rich text: splits a label's text into runs of one style. Tags: <size=N>, <color=name> or
// <color=#RRGGBB> / <color=#RRGGBBAA>, <b>, <i>, and their closing tags. A tag that is not one of these, or
// a closing tag with nothing to close, is kept as literal text, so stray "<" characters in a definition
// show as they are.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextStyle {
    float fontSize = 14;
    Color color = Color::Black();
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::string text;
    TextStyle style;
};

// The runs of `text`, each in its style, starting from `base`. With richText false the whole text is one
// run. Adjacent runs of the same style are merged; empty runs are dropped.
std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText);

// The text without its tags (what a plain measure sees).
std::string StripRichTextTags(std::string_view text);

// A colour by name (black, white, red, ...) or #RRGGBB / #RRGGBBAA; false when not recognised.
bool ParseRichTextColor(std::string_view value, Color& color);

}  // namespace engine
