#include "engine/sdl/SdlResources.h"

#include <SDL_image.h>

#include "engine/render/Sprite.h"
#include "engine/sdl/SdlSpriteData.h"

namespace engine {

std::shared_ptr<Sprite> SdlResources::LoadSprite(std::string_view path) {
    if (auto known = m_Sprites.find(path); known != m_Sprites.end())
        return known->second;
    // A missing or unreadable file is remembered too: it is logged once, not at every request.
    std::shared_ptr<Sprite> sprite = DecodeSprite(path);
    m_Sprites.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<Sprite> SdlResources::DecodeSprite(std::string_view path) {
    const std::filesystem::path file = Locate(path, {".png"});
    if (file.empty())
        return nullptr;
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        LogWarning("Could not decode the image " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(path);
    sprite->width = surface->w;
    sprite->height = surface->h;
    sprite->backendData = std::make_shared<SdlSpriteData>(surface);
    return sprite;
}

}  // namespace engine
