#pragma once
// Text metrics from SDL_ttf, in the same units as the font size (UI units at the canvas's reference
// resolution). The line-breaking itself is the engine's, shared by measuring and drawing.

#include "engine/platform/Services.h"

namespace engine {

class SdlFonts;

class SdlTextMeasurer final : public TextMeasurer {
public:
    explicit SdlTextMeasurer(SdlFonts& fonts) : m_Fonts(fonts) {}
    float LineWidth(std::string_view text, float fontSize) override;
    float LineHeight(float fontSize) override;

private:
    SdlFonts& m_Fonts;
    bool m_FallbackLogged = false;
};

}  // namespace engine
