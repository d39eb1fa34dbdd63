/*
 * Looks shaders up by exact, case-sensitive name in a fixed table.
 */
#include "engine/render/Shader.h"

#include <array>

#include "engine/platform/Services.h"

namespace engine {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    // Built on the first call and kept, so repeated lookups of one name return the same object and
    // comparing pointers is enough to compare shaders.
    static const std::array<std::shared_ptr<const Shader>, 4> kShaders = {
        std::make_shared<const Shader>("Sprites/Default", true, true),
        std::make_shared<const Shader>("UI/Default", true, true),
        std::make_shared<const Shader>("Unlit/Color", false, true),
        std::make_shared<const Shader>("Unlit/Texture", true, false),
    };
    for (const auto& shader : kShaders) {
        if (shader->name() == name)
            return shader;
    }
    LogWarning("Shader not found: " + std::string(name));
    return nullptr;
}

}  // namespace engine
