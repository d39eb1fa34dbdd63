#pragma once
// Text resources held in memory, so a test can show a file's exact bytes next to what it expects.

#include <map>
#include <string>

#include "engine/platform/Services.h"
#include "engine/render/Sprite.h"

class MapResources final : public engine::Resources {
public:
    std::optional<std::string> LoadText(std::string_view path) override {
        std::string key(path);
        for (char& c : key) {
            if (c == '\\')
                c = '/';
        }
        const auto found = texts.find(key);
        if (found == texts.end())
            return std::nullopt;
        return found->second;
    }
    std::shared_ptr<engine::Sprite> LoadSprite(std::string_view) override { return nullptr; }

    // Path (with slashes) to text.
    std::map<std::string, std::string> texts;
};
