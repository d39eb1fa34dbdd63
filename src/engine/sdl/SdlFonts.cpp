#include "engine/sdl/SdlFonts.h"

#include <algorithm>

#include "engine/platform/Services.h"
#include "engine/sdl/SdlResources.h"

namespace engine {

namespace {
const char* const kFaces[4] = {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf",
                               "Roboto-BoldItalic.ttf"};
// Debian's fonts-roboto-unhinted, for builds whose resources have no font yet.
const char* const kSystemFolder = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF";
// More sizes than this in use at once is a runaway: the oldest-opened are closed.
constexpr std::size_t kMaxOpen = 48;
}  // namespace

SdlFonts::SdlFonts(const SdlResources& resources) : m_Resources(resources) {
    if (TTF_Init() != 0) {
        LogError(std::string("Text cannot be drawn: SDL_ttf failed to start (") + TTF_GetError() + ")");
        return;
    }
    m_Started = true;
    for (int i = 0; i < 4; ++i) {
        SDL_RWops* file = resources.Open(std::string("fonts/") + kFaces[i], {}, m_Files[i]);
        if (!file) {
            const std::string system = std::string(kSystemFolder) + "/" + kFaces[i];
            file = resources.OpenFile(system);
            if (file)
                m_Files[i] = system;
        }
        if (file)
            SDL_RWclose(file);
    }
    if (m_Files[0].empty())
        LogError("Text cannot be drawn: no fonts/Roboto-Regular.ttf in the resources folder");
    else if (m_Files[0].rfind(kSystemFolder, 0) == 0)
        LogWarning("No font in the resources folder; using " + m_Files[0]);
}

SdlFonts::~SdlFonts() {
    CloseAll();
    if (m_Started)
        TTF_Quit();
}

void SdlFonts::CloseAll() {
    for (auto& [key, font] : m_Open)
        TTF_CloseFont(font);
    m_Open.clear();
    for (FileInMemory& file : m_Read)
        file = {};
}

const SdlFonts::FileInMemory& SdlFonts::FileOf(int face) {
    FileInMemory& file = m_Read[face];
    if (!file.data) {
        if (SDL_RWops* stream = m_Resources.OpenFile(m_Files[face])) {
            file.data.reset(SDL_LoadFile_RW(stream, &file.size, 1));
            if (!file.data)
                file.size = 0;
        }
    }
    return file;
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
    if (m_Open.size() >= kMaxOpen)
        CloseAll();
    // Each size reads its own stream over the file in memory, which SDL_ttf closes with the font.
    const FileInMemory& data = FileOf(face);
    SDL_RWops* file = data.data ? SDL_RWFromConstMem(data.data.get(), static_cast<int>(data.size)) : nullptr;
    TTF_Font* font = file ? TTF_OpenFontRW(file, 1, pixelSize) : nullptr;
    if (!font) {
        // A file that cannot be read at one size cannot be read at any: without this, every text request
        // would try it again and log it again.
        LogError("Could not open the font " + m_Files[face] + ": " + (file ? TTF_GetError() : "unreadable") +
                 (face == 0 ? "; text is not drawn this run" : "; using the regular face this run"));
        m_Files[face].clear();
        m_Read[face] = {};
        return nullptr;
    }
    // Kerning on, light hinting: widths then grow smoothly with the size.
    TTF_SetFontKerning(font, 1);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    m_Open.emplace(key, font);
    return font;
}

}  // namespace engine
