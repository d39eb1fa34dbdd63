#pragma once
// Resources from a folder, with sprites decoded by SDL_image (text and path mapping as FolderResources:
// backslashes are folder separators, paths that climb out of the folder are refused).

#include "engine/platform/FolderResources.h"

namespace engine {

class SdlResources final : public FolderResources {
public:
    using FolderResources::FolderResources;
    // A sprite whose backendData is an SdlSpriteData; null (logged) when the file is missing or unreadable.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path) override;
};

}  // namespace engine
