#include "engine/ui/RichText.h"

namespace engine {

std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool) {
    if (text.empty())
        return {};
    return {StyledRun{std::string(text), base}};
}

std::string StripRichTextTags(std::string_view text) {
    return std::string(text);
}

bool ParseRichTextColor(std::string_view, Color&) {
    return false;
}

}  // namespace engine
