#include "engine/sdl/SdlTextCache.h"

#include <SDL_ttf.h>

#include "engine/platform/Services.h"
#include "engine/sdl/SdlFonts.h"

namespace engine {

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : m_Runs) {
        if (entry.run.texture)
            SDL_DestroyTexture(entry.run.texture);
    }
}

int SdlTextCache::Ascent(int pixelSize, bool bold, bool italic) {
    TTF_Font* font = m_Fonts.Get(pixelSize, bold, italic);
    return font ? TTF_FontAscent(font) : pixelSize;
}

SdlTextCache::Run SdlTextCache::Get(std::string_view text, int pixelSize, bool bold, bool italic) {
    if (text.empty() || pixelSize < 1)
        return {};
    m_Key.assign(text);
    m_Key += '\0';
    m_Key += std::to_string(pixelSize);
    m_Key += bold ? 'b' : '-';
    m_Key += italic ? 'i' : '-';
    if (auto found = m_Runs.find(m_Key); found != m_Runs.end()) {
        found->second.lastUsed = m_Frame;
        return found->second.run;
    }
    Entry entry;
    entry.lastUsed = m_Frame;
    if (TTF_Font* font = m_Fonts.Get(pixelSize, bold, italic)) {
        const std::string line(text);
        // SDL_ttf refuses text that is only white space on some faces; such a run has nothing to show.
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.run.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
            entry.run.width = surface->w;
            entry.run.height = surface->h;
            entry.run.ascent = TTF_FontAscent(font);
            SDL_FreeSurface(surface);
            if (entry.run.texture)
                SDL_SetTextureBlendMode(entry.run.texture, SDL_BLENDMODE_BLEND);
        } else if (!m_FailureLogged) {
            m_FailureLogged = true;
            LogWarning(std::string("Could not render text: ") + TTF_GetError());
        }
    }
    m_Runs.emplace(m_Key, entry);
    return entry.run;
}

void SdlTextCache::EndFrame() {
    for (auto it = m_Runs.begin(); it != m_Runs.end();) {
        // Kept a second after their last use: a list scrolled back and forth, or a board shown again
        // when a dialog closes, does not render the same runs again.
        if (it->second.lastUsed + kKeptFrames < m_Frame) {
            if (it->second.run.texture)
                SDL_DestroyTexture(it->second.run.texture);
            it = m_Runs.erase(it);
        } else {
            ++it;
        }
    }
    ++m_Frame;
}

}  // namespace engine
