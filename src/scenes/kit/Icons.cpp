/*
 * Turns an Icon into a resource path and the path into a sprite; a new icon needs an enumerator, a
 * case in IconPath and a picture under that path.
 */
#include "scenes/kit/Icons.h"

#include <string>

#include "engine/platform/Services.h"

namespace scenes::kit {

std::string_view IconPath(Icon icon) {
    switch (icon) {
        case Icon::Settings:
            return "icons/icon_settings";
        case Icon::Info:
            return "icons/icon_info";
        case Icon::SoundOn:
            return "icons/icon_sound_on";
        case Icon::SoundOff:
            return "icons/icon_sound_off";
        case Icon::Home:
            return "icons/icon_home";
        case Icon::Back:
            return "icons/icon_back";
        case Icon::Clear:
            return "icons/icon_clear";
        case Icon::Previous:
            return "icons/icon_previous";
        case Icon::Next:
            return "icons/icon_next";
        case Icon::PageDot:
            return "icons/icon_page_dot";
        case Icon::Replay:
            return "icons/icon_replay";
        case Icon::Share:
            return "icons/icon_share";
        case Icon::Expand:
            return "icons/icon_expand";
    }
    return {};
}

std::shared_ptr<engine::Sprite> LoadIcon(Icon icon) {
    const std::string_view path = IconPath(icon);
    engine::Resources* resources = engine::GetServices().resources;
    // Without a resource service the sprite is null, just as when loading yields nothing. Both
    // cases end in the same warning and a null result, so the callers here that assign it straight
    // to an image leave that image without a sprite.
    std::shared_ptr<engine::Sprite> sprite = resources ? resources->LoadSprite(path) : nullptr;
    if (!sprite)
        engine::LogWarning("Missing icon: " + std::string(path));
    return sprite;
}

}  // namespace scenes::kit
