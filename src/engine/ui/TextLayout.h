#pragma once
// Line breaking for labels: the one function used both to measure text (preferred sizes) and to draw it,
// so that measured and drawn text always agree.
//
// Lines break at explicit line feeds and, when a wrap width is given, at spaces: as many words as fit go on
// a line; the spaces at a wrapped break are dropped; a word longer than the whole width is broken between
// characters. Widths come from the TextMeasurer service (per run, at the run's size); a line is as tall as
// its tallest run (an empty line as tall as the base size), times the line spacing.

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class TextMeasurer;

struct TextLayoutSettings {
    // No wrapping when <= 0.
    float wrapWidth = 0;
    float lineSpacing = 1;
    // The size of an empty line.
    float baseFontSize = 14;
};

struct LaidOutRun {
    std::string text;
    TextStyle style;
    // Left edge relative to the line's left edge.
    float x = 0;
    float width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    // Left edge and top edge; BreakTextLines gives lines from y = 0 downwards (top at 0, y negative below);
    // Text::Layout places them in the label's rectangle.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    // The widest line and the sum of the line heights.
    float width = 0;
    float height = 0;
};

// Breaks styled runs into lines. Uses `measurer`, or fixed metrics when it is null (an advance of half the
// font size per character, a line height of 1.2 times the font size).
TextLayout BreakTextLines(const std::vector<StyledRun>& runs, const TextLayoutSettings& settings,
                          TextMeasurer* measurer);

// The measurer in force (the services' one), or null.
TextMeasurer* CurrentTextMeasurer();

}  // namespace engine
