/*
 * Serves text and sprites from one root folder. Both loaders go through Locate, which vets the
 * path and finds an existing file, so a refused path and a missing file look alike to callers. A
 * text is read whole; a sprite gets only its name and the size in the PNG header, with no pixels
 * decoded.
 */
#include "engine/platform/FolderResources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/platform/ResourcePath.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Reads the width and height of a PNG from its header; false when it is not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), header))
        return false;
    // PNG stores sizes big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300. A size with the top bit
    // set comes out negative and fails the check below.
    auto be32 = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                                header[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

}  // namespace

std::filesystem::path FolderResources::Locate(std::string_view path,
                                              std::initializer_list<const char*> extensions) const {
    const std::optional<std::string> relative = ResourceRelativePath(path);
    if (!relative)
        return {};
    std::error_code ec;
    std::filesystem::path base = m_Root / *relative;
    // The exact name wins over the extensions, and the error code keeps a failed lookup from
    // throwing.
    if (std::filesystem::is_regular_file(base, ec))
        return base;
    for (const char* ext : extensions) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces, so "a.b" is tried as "a.b.txt".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return {};
}

std::optional<std::string> FolderResources::LoadText(std::string_view path) {
    std::filesystem::path file = Locate(path, {".txt", ".bytes"});
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // An empty file yields an empty text, not nothing.
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::shared_ptr<Sprite> FolderResources::LoadSprite(std::string_view path) {
    std::filesystem::path file = Locate(path, {".png"});
    if (file.empty())
        return nullptr;
    int width = 0, height = 0;
    if (!ReadPngSize(file, width, height))
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(path);
    sprite->width = width;
    sprite->height = height;
    return sprite;
}

}  // namespace engine
