#pragma once
// The game's icons: white pictures on a transparent ground, baked from an icon font by the data builder
// into icons/icon_NAME.png, tinted by the image that shows them.

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace scenes::kit {

enum class Icon {
    Settings,
    Info,
    SoundOn,
    SoundOff,
    Home,
    Back,
    Clear,
    Previous,
    Next,
    PageDot,
    Replay,
    Share,
    // The arrow of a closed dropdown.
    Expand,
};

// The resource path of the icon ("icons/icon_settings").
std::string_view IconPath(Icon icon);
// The icon's sprite, or null (with a warning) when the resources lack it.
std::shared_ptr<engine::Sprite> LoadIcon(Icon icon);

}  // namespace scenes::kit
