#pragma once
// The device language (SDL's preferred locales, or the one the command line forces), and the size of the
// drawable in pixels, its density and its safe area, kept up to date by the app as the window changes.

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
    float Dpi() override { return m_Dpi; }
    void SetDpi(float dpi) { m_Dpi = dpi > 0 ? dpi : kDefaultDpi; }
    // SDL 2 tells no safe area: the Android glue reports the window's insets (cutouts, system bars) here;
    // on the desktop there are none.
    SafeAreaInsets SafeArea() override { return m_SafeArea; }
    void SetSafeArea(SafeAreaInsets insets) { m_SafeArea = insets; }

private:
    std::string m_Language;
    int m_Width = 1080;
    int m_Height = 1920;
    float m_Dpi = kDefaultDpi;
    SafeAreaInsets m_SafeArea;
};

// The ISO 639-1 code of the user's first preferred language, lower case; "en" when SDL knows none.
std::string PreferredLanguage();

}  // namespace engine
