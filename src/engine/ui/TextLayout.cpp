#include "engine/ui/TextLayout.h"

#include "engine/platform/Services.h"

namespace engine {

TextMeasurer* CurrentTextMeasurer() {
    return GetServices().textMeasurer;
}

TextLayout BreakTextLines(const std::vector<StyledRun>&, const TextLayoutSettings&, TextMeasurer*) {
    return {};
}

}  // namespace engine
