/*
 * Measures and places a label's text by parsing it into runs, breaking those into lines with
 * BreakTextLines and, for drawing, aligning the lines in the rectangle. Nothing is cached: each
 * query parses and breaks the text again, so changed fields take effect on the next call.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<StyledRun> Text::Runs() const {
    return ParseRichText(m_Text, TextStyle{fontSize, color, false, false}, richText);
}

namespace {
TextLayoutSettings Settings(const Text& text, float wrapWidth) {
    TextLayoutSettings settings;
    settings.wrapWidth = wrapWidth;
    settings.lineSpacing = text.lineSpacing;
    settings.baseFontSize = text.fontSize;
    return settings;
}

float WrapWidth(const Text& text) {
    // Zero tells the line breaker not to wrap.
    return text.horizontalOverflow == Text::HorizontalWrapMode::Wrap ? text.rectTransform().rect().width : 0;
}
}  // namespace

float Text::preferredWidth() const {
    return BreakTextLines(Runs(), Settings(*this, 0), CurrentTextMeasurer()).width;
}

float Text::preferredHeight() const {
    return BreakTextLines(Runs(), Settings(*this, WrapWidth(*this)), CurrentTextMeasurer()).height;
}

TextLayout Text::Layout() const {
    const Rect r = rectTransform().rect();
    TextLayout layout = BreakTextLines(Runs(), Settings(*this, WrapWidth(*this)), CurrentTextMeasurer());
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Only whole lines that fit are kept; the kept block is then aligned.
        float used = 0;
        std::size_t kept = 0;
        // Slack for rounding, so a rectangle sized to exactly the preferred height keeps its last
        // line.
        const float eps = 1e-4f * (1 + r.height);
        while (kept < layout.lines.size() && used + layout.lines[kept].height <= r.height + eps)
            used += layout.lines[kept++].height;
        layout.lines.resize(kept);
        layout.height = used;
        // Measured again because a dropped line may have been the widest.
        layout.width = 0;
        for (const LaidOutLine& line : layout.lines)
            layout.width = std::max(layout.width, line.width);
    }
    // With a height of 100, a block of 40 and middle alignment, the block starts 60 * 0.5 = 30
    // below the top. Overflowing text makes the difference negative, so a middle-aligned block
    // sticks out equally above and below.
    const float blockTop = r.yMax() - (r.height - layout.height) * (1 - VerticalFraction(alignment));
    const float h = HorizontalFraction(alignment);
    for (LaidOutLine& line : layout.lines) {
        line.y = blockTop + line.y;
        line.x = r.xMin() + (r.width - line.width) * h;
    }
    return layout;
}

}  // namespace engine
