#include "WebResources.h"

#include "WebFiles.h"

namespace web {

std::optional<std::string> WebResources::LoadText(std::string_view path) {
    // A file already here (packaged or fetched) is ready at once; a failed fetch reads as missing.
    Fetch(path);
    if (StateOf(path) == FileState::Pending)
        return std::nullopt;
    return m_Files.LoadText(path);
}

std::shared_ptr<engine::Sprite> WebResources::LoadSprite(std::string_view path) {
    // Every image comes with the page.
    return m_Files.LoadSprite(path);
}

bool WebResources::Pending(std::string_view path) {
    return StateOf(path) == FileState::Pending;
}

}  // namespace web
