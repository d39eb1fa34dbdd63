#pragma once
// The device language (SDL's preferred locales, or the one the command line forces) and the size of the
// drawable in pixels, kept up to date by the app as the window changes.

#include <string>

#include "engine/platform/Services.h"

namespace engine {

class SdlDevice final : public Device {
public:
    // `forcedLanguage` wins when not empty.
    explicit SdlDevice(std::string forcedLanguage = {});

    std::string Language() override { return m_Language; }
    int ScreenWidth() override { return m_Width; }
    int ScreenHeight() override { return m_Height; }
    void SetScreenSize(int width, int height) {
        m_Width = width;
        m_Height = height;
    }

private:
    std::string m_Language;
    int m_Width = 1080;
    int m_Height = 1920;
};

// The ISO 639-1 code of the user's first preferred language, lower case; "en" when SDL knows none.
std::string PreferredLanguage();

}  // namespace engine
