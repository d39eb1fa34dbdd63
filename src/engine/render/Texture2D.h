#pragma once
// A small image made by code (a 1 x 1 white texture for flat-coloured meshes). Pixels change with SetPixel
// and take effect for drawing after Apply().

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture2D {
public:
    // Sizes below 1 become 1. Pixels start white.
    Texture2D(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Out-of-range coordinates are ignored (set) or read as clear (get).
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void Apply() { ++m_Version; }
    // Bumped by Apply, for a renderer's texture cache.
    std::uint64_t version() const { return m_Version; }
    const std::vector<Color>& pixels() const { return m_Pixels; }

private:
    int m_Width;
    int m_Height;
    std::vector<Color> m_Pixels;
    std::uint64_t m_Version = 1;
};

}  // namespace engine
