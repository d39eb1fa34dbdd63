#pragma once
// What an SDL sprite keeps behind Sprite::backendData: the decoded pixels, and the texture made from them
// the first time a renderer draws the sprite. Textures belong to their renderer, so a renderer that goes
// away first releases every texture made with it (sprites may outlive the window in a cache).

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Sprite;

class SdlSpriteData {
public:
    explicit SdlSpriteData(SDL_Surface* surface);
    ~SdlSpriteData();
    SdlSpriteData(const SdlSpriteData&) = delete;
    SdlSpriteData& operator=(const SdlSpriteData&) = delete;

    SDL_Surface* surface() const { return m_Surface; }
    // The sprite's texture on this renderer, made on first use; null when it cannot be made.
    SDL_Texture* TextureFor(SDL_Renderer* renderer);
    // The texture to draw the sprite at about `width` x `height` pixels: for a much smaller size, a copy
    // scaled down once (sharper than sampling the large image, and cheap for the software renderer, which
    // would otherwise filter the whole image every frame); the full texture otherwise.
    SDL_Texture* TextureFor(SDL_Renderer* renderer, int width, int height);

    // The data of a sprite loaded by the SDL backend, or null for any other sprite.
    static SdlSpriteData* Of(const Sprite& sprite);
    // Destroys every texture made with the renderer (before the renderer is destroyed).
    static void ReleaseTexturesOf(SDL_Renderer* renderer);

private:
    void ReleaseTexture();
    // The halving step of the pixels to scale down to about `width` x `height` from.
    SDL_Surface* LevelFor(int width, int height);

    SDL_Surface* m_Surface;
    SDL_Texture* m_Texture = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    // Scaled-down copies by size: one sprite is shared by every image of its path, and a letter is drawn at
    // the board's size and at a dialog's small grid's size in the same frame.
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    std::array<Scaled, 4> m_Scaled{};
    // The pixels in 32-bit ARGB, then each half of the one before, made as sizes ask for them.
    std::vector<SDL_Surface*> m_Levels;
    std::uint64_t m_Uses = 0;
};

}  // namespace engine
