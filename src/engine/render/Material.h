#pragma once
// How a mesh is drawn: a shader, a colour and a main texture.

#include <memory>

#include "engine/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material {
public:
    // A material without a shader draws nothing.
    explicit Material(std::shared_ptr<const Shader> shader) : m_Shader(std::move(shader)) {}

    const std::shared_ptr<const Shader>& shader() const { return m_Shader; }
    void SetShader(std::shared_ptr<const Shader> shader) { m_Shader = std::move(shader); }

    Color color = Color::White();
    std::shared_ptr<Texture2D> mainTexture;

private:
    std::shared_ptr<const Shader> m_Shader;
};

}  // namespace engine
