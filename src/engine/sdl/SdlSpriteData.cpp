#include "engine/sdl/SdlSpriteData.h"

#include <unordered_set>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
bool HasFourBytePixels(const SDL_Surface* surface) {
    return surface->format->BytesPerPixel == 4 && !surface->format->palette;
}

// Every sprite data alive, so that a renderer can release its textures when it goes. One thread only.
std::unordered_set<SdlSpriteData*>& Live() {
    static std::unordered_set<SdlSpriteData*> live;
    return live;
}
}  // namespace

SdlSpriteData::SdlSpriteData(SDL_Surface* surface) : m_Surface(surface) {
    Live().insert(this);
}

SdlSpriteData::~SdlSpriteData() {
    Live().erase(this);
    ReleaseTexture();
    for (SDL_Surface* level : m_Levels) {
        if (level != m_Surface)
            SDL_FreeSurface(level);
    }
    SDL_FreeSurface(m_Surface);
}

void SdlSpriteData::ReleaseTexture() {
    if (m_Texture)
        SDL_DestroyTexture(m_Texture);
    for (Scaled& s : m_Scaled) {
        if (s.texture)
            SDL_DestroyTexture(s.texture);
        s = {};
    }
    m_Texture = nullptr;
    m_Renderer = nullptr;
}

SDL_Texture* SdlSpriteData::TextureFor(SDL_Renderer* renderer, int width, int height) {
    // The full texture only when it is what gets drawn: for a sprite drawn small it would be a copy of
    // every pixel (and, on the software renderer, fresh memory) made for nothing.
    if (!m_Surface || !renderer || width <= 0 || height <= 0 || width * 2 > m_Surface->w ||
        height * 2 > m_Surface->h)
        return TextureFor(renderer);
    if (m_Renderer != renderer)
        ReleaseTexture();
    m_Renderer = renderer;
    ++m_Uses;
    for (Scaled& s : m_Scaled) {
        if (s.texture && s.width == width && s.height == height) {
            s.lastUsed = m_Uses;
            return s.texture;
        }
    }
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* step = LevelFor(width, height)) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, step->format->format);
        if (scaled && SDL_SoftStretchLinear(step, nullptr, scaled, nullptr) == 0)
            texture = SDL_CreateTextureFromSurface(renderer, scaled);
        SDL_FreeSurface(scaled);
    }
    if (!texture)
        return TextureFor(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The copy used least recently makes room.
    Scaled* slot = &m_Scaled[0];
    for (Scaled& s : m_Scaled) {
        if (s.lastUsed < slot->lastUsed)
            slot = &s;
    }
    if (slot->texture)
        SDL_DestroyTexture(slot->texture);
    *slot = {texture, width, height, m_Uses};
    return texture;
}

SDL_Surface* SdlSpriteData::LevelFor(int width, int height) {
    if (m_Levels.empty()) {
        // The linear stretch takes any 32-bit format, the same on both sides: decoded pixels of such a
        // format are the first level as they are (a copy would be fresh memory the size of the image).
        SDL_Surface* source = m_Surface;
        if (!HasFourBytePixels(m_Surface))
            source = SDL_ConvertSurfaceFormat(m_Surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!source)
            return nullptr;
        m_Levels.push_back(source);
    }
    // Halving steps first: a single linear pass from far larger would skip most source pixels. The halves
    // are kept, so that another size starts from the nearest one.
    for (std::size_t i = 0;; ++i) {
        SDL_Surface* step = m_Levels[i];
        if (step->w < 2 * width * 2 || step->h < 2 * height * 2)
            return step;
        if (i + 1 == m_Levels.size()) {
            SDL_Surface* half =
                SDL_CreateRGBSurfaceWithFormat(0, step->w / 2, step->h / 2, 32, step->format->format);
            if (!half || SDL_SoftStretchLinear(step, nullptr, half, nullptr) != 0) {
                SDL_FreeSurface(half);
                return step;
            }
            m_Levels.push_back(half);
        }
    }
}

SDL_Texture* SdlSpriteData::TextureFor(SDL_Renderer* renderer) {
    // Another renderer's textures cannot be drawn here; this one's scaled copies stay.
    if (m_Renderer != renderer)
        ReleaseTexture();
    if (m_Texture)
        return m_Texture;
    if (!m_Surface || !renderer)
        return nullptr;
    m_Texture = SDL_CreateTextureFromSurface(renderer, m_Surface);
    if (m_Texture) {
        m_Renderer = renderer;
        SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_BLEND);
        // Letters and panels are scaled a lot: smooth sampling keeps their edges clean.
        SDL_SetTextureScaleMode(m_Texture, SDL_ScaleModeLinear);
    }
    return m_Texture;
}

SdlSpriteData* SdlSpriteData::Of(const Sprite& sprite) {
    if (!sprite.backendData)
        return nullptr;
    auto* data = static_cast<SdlSpriteData*>(sprite.backendData.get());
    return Live().count(data) ? data : nullptr;
}

void SdlSpriteData::ReleaseTexturesOf(SDL_Renderer* renderer) {
    for (SdlSpriteData* data : Live()) {
        if (data->m_Renderer == renderer)
            data->ReleaseTexture();
    }
}

}  // namespace engine
