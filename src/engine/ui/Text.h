#pragma once
// A text label: rich text (size, color, b and i tags), wrapped to the rectangle's width, aligned inside it.
//
// preferredWidth is the width of the widest line without wrapping; preferredHeight is the height of the
// text wrapped at the rectangle's width (at no wrap when horizontalOverflow is Overflow). Both use
// BreakTextLines, which the renderer draws from (through Layout()), so measure and drawing agree.

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text() : Graphic(ComponentKind::Text) { color = Color(0.196f, 0.196f, 0.196f, 1); }

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text) { m_Text = std::string(text); }

    float fontSize = 14;
    // Font resource path; empty for the game's font.
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1;
    // Wrap breaks lines at the rectangle's width (a rectangle of no width does not wrap).
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Truncate drops the lines that do not fit entirely in the rectangle (when drawing; the preferred
    // height counts all lines).
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    float preferredWidth() const;
    float preferredHeight() const;

    // The lines as drawn: runs with their styles, positioned in the label's local coordinates (x to the
    // right, y up, relative to the pivot; each line's y is its top edge).
    TextLayout Layout() const;

private:
    std::vector<StyledRun> Runs() const;
    std::string m_Text;
};

}  // namespace engine
