#pragma once
// A drawing method known by name. The engine has a fixed set: "Sprites/Default" and "UI/Default" (texture
// times colour, alpha blended), "Unlit/Color" (colour only) and "Unlit/Texture" (texture only).

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    // The shader of that name, or null (with a logged warning) when there is none.
    static std::shared_ptr<const Shader> Find(std::string_view name);

    const std::string& name() const { return m_Name; }
    bool usesTexture() const { return m_UsesTexture; }
    bool usesColor() const { return m_UsesColor; }

    Shader(std::string name, bool usesTexture, bool usesColor)
        : m_Name(std::move(name)), m_UsesTexture(usesTexture), m_UsesColor(usesColor) {}

private:
    std::string m_Name;
    bool m_UsesTexture;
    bool m_UsesColor;
};

}  // namespace engine
