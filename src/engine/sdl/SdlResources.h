#pragma once
// The game's data read through SDL's file layer (SDL_RWops), never straight from the disk: on the desktop
// SDL_RWFromFile reads the resources folder, on Android the same call with a relative name reads the app
// package's assets. Text, sprites (decoded by SDL_image), sound clips and fonts all come through here.
//
// A resource path follows the rules of every resources folder (ResourceRelativePath: backslashes are
// folder separators, paths that climb out of the folder are refused) and names the file of that name, or
// with one of the extensions appended: ".txt" or ".bytes" for text, ".png" for sprites.

#include <SDL.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Services.h"

namespace engine {

// Opens a data file by name for reading; null when it cannot. SDL_RWFromFile unless a test gives another.
using SdlFileOpener = std::function<SDL_RWops*(const std::string& name)>;

class SdlResources final : public Resources {
public:
    // Resource paths are joined to `root` with a slash (an empty root takes them as they are, as the
    // Android build does to reach the package's assets).
    explicit SdlResources(std::string root, SdlFileOpener opener = {});

    std::optional<std::string> LoadText(std::string_view path) override;
    // A sprite whose backendData is an SdlSpriteData; null (logged) when the file is missing or unreadable.
    // Each path is decoded once and its sprite (with its textures) shared for the app's life: the game
    // asks for a few dozen letter and icon images over and over, and decoding is the slow part.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path) override;

    // The file a resource path names, opened, with its name in `name`; null when the path is refused or no
    // such file can be read. The caller closes it.
    SDL_RWops* Open(std::string_view path, std::initializer_list<const char*> extensions,
                    std::string& name) const;
    // A file by the name Open gave (or any other name, such as a system font), opened; null when it cannot
    // be read.
    SDL_RWops* OpenFile(const std::string& name) const;
    const std::string& root() const { return m_Root; }
    // Forgets the decoded sprites nothing shows now (the system is short of memory); they are decoded
    // again when next asked for.
    void ReleaseUnusedSprites();

private:
    std::shared_ptr<Sprite> DecodeSprite(std::string_view path);

    std::string m_Root;
    SdlFileOpener m_Opener;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_Sprites;
};

}  // namespace engine
