#include "engine/sdl/SdlFonts.h"

#include <algorithm>

#include "engine/platform/FolderResources.h"

namespace engine {

namespace {
const char* const kFaces[4] = {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf",
                               "Roboto-BoldItalic.ttf"};
// Debian's fonts-roboto-unhinted, for builds whose resources have no font yet.
const char* const kSystemFolder = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF";
// More sizes than this in use at once is a runaway: the oldest-opened are closed.
constexpr std::size_t kMaxOpen = 48;
}  // namespace

SdlFonts::SdlFonts(const FolderResources& resources) {
    if (TTF_Init() != 0) {
        LogError(std::string("Text cannot be drawn: SDL_ttf failed to start (") + TTF_GetError() + ")");
        return;
    }
    m_Started = true;
    for (int i = 0; i < 4; ++i) {
        m_Files[i] = resources.Locate(std::string("fonts/") + kFaces[i], {});
        if (m_Files[i].empty()) {
            std::error_code ec;
            const std::filesystem::path system = std::filesystem::path(kSystemFolder) / kFaces[i];
            if (std::filesystem::is_regular_file(system, ec))
                m_Files[i] = system;
        }
    }
    if (m_Files[0].empty())
        LogError("Text cannot be drawn: no fonts/Roboto-Regular.ttf in the resources folder");
    else if (m_Files[0].string().rfind(kSystemFolder, 0) == 0)
        LogWarning("No font in the resources folder; using " + m_Files[0].string());
}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : m_Open)
        TTF_CloseFont(font);
    m_Open.clear();
    if (m_Started)
        TTF_Quit();
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold, bool italic) {
    if (!available())
        return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    int face = (bold ? 1 : 0) + (italic ? 2 : 0);
    if (m_Files[face].empty())
        face = 0;
    TTF_Font* font = Open(pixelSize, face);
    // A styled face found unreadable just now falls back to the regular one.
    if (!font && face != 0 && m_Files[face].empty())
        font = Open(pixelSize, 0);
    return font;
}

TTF_Font* SdlFonts::Open(int pixelSize, int face) {
    if (m_Files[face].empty())
        return nullptr;
    const auto key = std::make_tuple(pixelSize, face);
    if (auto found = m_Open.find(key); found != m_Open.end())
        return found->second;
    if (m_Open.size() >= kMaxOpen) {
        for (auto& [k, font] : m_Open)
            TTF_CloseFont(font);
        m_Open.clear();
    }
    TTF_Font* font = TTF_OpenFont(m_Files[face].string().c_str(), pixelSize);
    if (!font) {
        // A file that cannot be read at one size cannot be read at any: without this, every text request
        // would try it again and log it again.
        LogError("Could not open the font " + m_Files[face].string() + ": " + TTF_GetError() +
                 (face == 0 ? "; text is not drawn this run" : "; using the regular face this run"));
        m_Files[face].clear();
        return nullptr;
    }
    // Kerning on, light hinting: widths then grow smoothly with the size.
    TTF_SetFontKerning(font, 1);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    m_Open.emplace(key, font);
    return font;
}

}  // namespace engine
