#pragma once
// Text and sprites from a folder on disk, the way both backends find them. A path maps to the file of that
// name, or with ".txt" appended (text) or ".png" appended (sprites). Backslashes map to folder separators.
// Paths that climb out of the folder (absolute, or with "..") are refused (ResourceRelativePath).
//
// Sprites made here carry only their name and size (read from the PNG header): enough for layout and
// tests; a backend that draws decodes the pixels itself (SdlResources).

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Services.h"

namespace engine {

class FolderResources : public Resources {
public:
    explicit FolderResources(std::filesystem::path root) : m_Root(std::move(root)) {}
    std::optional<std::string> LoadText(std::string_view path) override;
    std::shared_ptr<Sprite> LoadSprite(std::string_view path) override;
    const std::filesystem::path& Root() const { return m_Root; }
    // The file a resource path names, or empty when the path is refused or no such file exists.
    std::filesystem::path Locate(std::string_view path, std::initializer_list<const char*> extensions) const;

private:
    std::filesystem::path m_Root;
};

}  // namespace engine
