/*
 * Keeps pixels row by row in one vector, with every access checked against the size.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

// The pixel count uses the clamped members, which are declared, and so initialised, before
// m_Pixels.
Texture2D::Texture2D(int width, int height)
    : m_Width(std::max(1, width)),
      m_Height(std::max(1, height)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), Color::White()) {}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    // Row y starts at y * width: in a texture 4 wide, (1, 2) is element 9.
    m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)] =
        color;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return Color::Clear();
    return m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) +
                    static_cast<std::size_t>(x)];
}

}  // namespace engine
