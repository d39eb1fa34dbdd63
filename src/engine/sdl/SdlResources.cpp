/*
 * Turns a resource path into an open SDL stream, then into text or a sprite. Both loaders go
 * through Open, which tries candidate names under the root, and OpenFile, which rejects streams
 * that yield no data. Text is read afresh at each request, while sprites are kept in a map by
 * path, failures included, until ReleaseUnusedSprites drops the idle ones.
 */
#include "engine/sdl/SdlResources.h"

#include <SDL_image.h>

#include "engine/platform/ResourcePath.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlSpriteData.h"

namespace engine {

namespace {

// A folder opens like a file on the desktop but reads nothing; so does anything else unreadable. An empty
// file is still a file.
bool Readable(SDL_RWops* file) {
    // A negative size means SDL cannot tell the length, so such a stream goes on to the one-byte
    // test instead of being refused.
    if (SDL_RWsize(file) == 0)
        return true;
    char first = 0;
    if (SDL_RWread(file, &first, 1, 1) != 1)
        return false;
    // The test consumed a byte; without the rewind, callers would start reading at the second one.
    return SDL_RWseek(file, 0, RW_SEEK_SET) == 0;
}

}  // namespace

SdlResources::SdlResources(std::string root, SdlFileOpener opener)
    : m_Root(std::move(root)), m_Opener(std::move(opener)) {
    // "data//" becomes "data", so the slash added in Open is the only one. A root of just "/" is
    // kept, as emptying it would make paths relative.
    while (m_Root.size() > 1 && m_Root.back() == '/')
        m_Root.pop_back();
    if (!m_Opener)
        m_Opener = [](const std::string& name) { return SDL_RWFromFile(name.c_str(), "rb"); };
}

SDL_RWops* SdlResources::OpenFile(const std::string& name) const {
    SDL_RWops* file = m_Opener(name);
    if (file && !Readable(file)) {
        SDL_RWclose(file);
        return nullptr;
    }
    return file;
}

SDL_RWops* SdlResources::Open(std::string_view path, std::initializer_list<const char*> extensions,
                              std::string& name) const {
    const std::optional<std::string> relative = ResourceRelativePath(path);
    if (!relative)
        return nullptr;
    const std::string base = m_Root.empty() ? *relative : m_Root + "/" + *relative;
    if (SDL_RWops* file = OpenFile(base)) {
        name = base;
        return file;
    }
    // The bare name has been tried first, then the extensions in the order given: "a/b" for text
    // tries "a/b", "a/b.txt", "a/b.bytes", and the first readable one wins.
    for (const char* extension : extensions) {
        std::string candidate = base + extension;
        if (SDL_RWops* file = OpenFile(candidate)) {
            name = std::move(candidate);
            return file;
        }
    }
    return nullptr;
}

std::optional<std::string> SdlResources::LoadText(std::string_view path) {
    std::string name;
    SDL_RWops* file = Open(path, {".txt", ".bytes"}, name);
    if (!file)
        return std::nullopt;
    std::string text;
    const Sint64 size = SDL_RWsize(file);
    if (size > 0)
        text.reserve(static_cast<std::size_t>(size));
    char buffer[64 * 1024];
    std::size_t got = 0;
    while ((got = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0)
        text.append(buffer, got);
    SDL_RWclose(file);
    // A short read counts as failure, so callers never get truncated text. An empty file gives an
    // empty string, and an unknown size skips this check.
    if (size > 0 && static_cast<Sint64>(text.size()) != size) {
        LogWarning("Could not read all of " + name + " (" + std::to_string(text.size()) + " of " +
                   std::to_string(size) + " bytes)");
        return std::nullopt;
    }
    return text;
}

std::shared_ptr<Sprite> SdlResources::LoadSprite(std::string_view path) {
    // The key is the path as the caller spelled it, so "x" and "x.png" are separate entries even
    // when they open the same file.
    if (auto known = m_Sprites.find(path); known != m_Sprites.end())
        return known->second;
    // A missing or unreadable file is remembered too: it is logged once, not at every request.
    std::shared_ptr<Sprite> sprite = DecodeSprite(path);
    m_Sprites.emplace(std::string(path), sprite);
    return sprite;
}

void SdlResources::ReleaseUnusedSprites() {
    // A count of one means only this map holds the sprite. Null entries stay, so known failures
    // are not tried again.
    std::erase_if(m_Sprites, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

std::shared_ptr<Sprite> SdlResources::DecodeSprite(std::string_view path) {
    std::string name;
    SDL_RWops* file = Open(path, {".png"}, name);
    if (!file)
        return nullptr;
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails; closing it
    // here too would be a double close.
    SDL_Surface* surface = IMG_Load_RW(file, 1);
    if (!surface) {
        LogWarning("Could not decode the image " + name + ": " + IMG_GetError());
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
