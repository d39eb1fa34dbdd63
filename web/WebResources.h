#pragma once
// The game's resources in the browser: those the page brought with the code are read at once; any other
// is fetched from the page's server when first asked for (LoadText answers nothing and Pending is true
// until it is here).

#include "engine/platform/Services.h"

namespace web {

class WebResources final : public engine::Resources {
public:
    // `files` reads the page's file system, where the packaged and the fetched files are.
    explicit WebResources(engine::Resources& files) : m_Files(files) {}

    std::optional<std::string> LoadText(std::string_view path) override;
    std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path) override;
    bool Pending(std::string_view path) override;

private:
    engine::Resources& m_Files;
};

}  // namespace web
