#include "engine/ui/Text.h"

namespace engine {

std::vector<StyledRun> Text::Runs() const {
    return ParseRichText(m_Text, TextStyle{fontSize, color, false, false}, richText);
}

float Text::preferredWidth() const {
    return 0;
}

float Text::preferredHeight() const {
    return 0;
}

TextLayout Text::Layout() const {
    return {};
}

}  // namespace engine
