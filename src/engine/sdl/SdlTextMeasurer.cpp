/*
 * Measures text by asking SDL_ttf at a whole font size and scaling the answer linearly to the size
 * asked for. LineWidth keeps whole-size widths in a map and calls MeasureLine only on a miss,
 * while LineHeight asks the font each time. Without a font both fall back to fixed proportions of
 * the size.
 */
#include "engine/sdl/SdlTextMeasurer.h"

#include <cmath>
#include <string>

#include "engine/Utf8.h"
#include "engine/sdl/SdlFonts.h"

namespace engine {

namespace {
// Fonts open at whole sizes; a fractional size is measured at the nearest one and scaled.
int WholeSize(float fontSize) {
    return fontSize < 1 ? 1 : static_cast<int>(std::lround(fontSize));
}
}  // namespace

float SdlTextMeasurer::LineWidth(std::string_view text, float fontSize) {
    if (text.empty() || fontSize <= 0)
        return 0;
    const int size = WholeSize(fontSize);
    // Keyed by the whole size, so 17.6 and 18.3 share the entry for 18; a width of 90 there is
    // returned as 88 for 17.6.
    std::string key = std::to_string(size);
    key += ':';
    key += text;
    if (auto known = m_Widths.find(key); known != m_Widths.end())
        return known->second * fontSize / static_cast<float>(size);
    constexpr std::size_t kMaxWidths = 16384;
    if (m_Widths.size() >= kMaxWidths)
        m_Widths.clear();
    const float width = MeasureLine(text, size);
    m_Widths.emplace(std::move(key), width);
    return width * fontSize / static_cast<float>(size);
}

// The width of a line at a whole font size, in that size's units.
float SdlTextMeasurer::MeasureLine(std::string_view text, int size) {
    TTF_Font* font = m_Fonts.Get(size);
    int width = 0, height = 0;
    const std::string line(text);
    if (!font || TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) {
        if (!m_FallbackLogged)
            LogWarning("Text is measured with fixed metrics: the font is not available");
        m_FallbackLogged = true;
        // Half the font size per character: ten characters at size 20 measure 100.
        return 0.5f * static_cast<float>(size) * static_cast<float>(utf8::Count(text));
    }
    return static_cast<float>(width);
}

float SdlTextMeasurer::LineHeight(float fontSize) {
    if (fontSize <= 0)
        return 0;
    const int size = WholeSize(fontSize);
    TTF_Font* font = m_Fonts.Get(size);
    if (!font)
        return 1.2f * fontSize;
    return static_cast<float>(TTF_FontLineSkip(font)) * fontSize / static_cast<float>(size);
}

}  // namespace engine
