#pragma once
// Resources from a folder, with sprites decoded by SDL_image (text and path mapping as FolderResources:
// backslashes are folder separators, paths that climb out of the folder are refused).

#include <map>
#include <memory>
#include <string>

#include "engine/platform/FolderResources.h"

namespace engine {

class SdlResources final : public FolderResources {
public:
    using FolderResources::FolderResources;
    // A sprite whose backendData is an SdlSpriteData; null (logged) when the file is missing or unreadable.
    // Each path is decoded once and its sprite (with its textures) shared for the app's life: the game
    // asks for a few dozen letter and icon images over and over, and decoding is the slow part.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path) override;

private:
    std::shared_ptr<Sprite> DecodeSprite(std::string_view path);

    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_Sprites;
};

}  // namespace engine
