#include "engine/sdl/SdlSpriteData.h"

#include <unordered_set>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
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
    SDL_FreeSurface(m_Surface);
}

void SdlSpriteData::ReleaseTexture() {
    if (m_Texture)
        SDL_DestroyTexture(m_Texture);
    m_Texture = nullptr;
    m_Renderer = nullptr;
}

SDL_Texture* SdlSpriteData::TextureFor(SDL_Renderer* renderer) {
    if (m_Texture && m_Renderer == renderer)
        return m_Texture;
    ReleaseTexture();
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
