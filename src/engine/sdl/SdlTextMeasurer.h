#pragma once
// Text metrics from SDL_ttf, in the same units as the font size (UI units at the canvas's reference
// resolution). The line-breaking itself is the engine's, shared by measuring and drawing.

#include <string>
#include <unordered_map>

#include "engine/platform/Services.h"

namespace engine {

class SdlFonts;

class SdlTextMeasurer final : public TextMeasurer {
public:
    explicit SdlTextMeasurer(SdlFonts& fonts) : m_Fonts(fonts) {}
    float LineWidth(std::string_view text, float fontSize) override;
    float LineHeight(float fontSize) override;

private:
    float MeasureLine(std::string_view text, int size);

    SdlFonts& m_Fonts;
    // Widths already measured, by whole font size and text: the same labels are laid out every frame and
    // shaping a line is the slow part. Emptied when it grows past a bound, so it never grows without one.
    std::unordered_map<std::string, float> m_Widths;
    bool m_FallbackLogged = false;
};

}  // namespace engine
