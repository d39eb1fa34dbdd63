#pragma once
// A triangle mesh built by code: vertices in its object's local space, texture coordinates, and a list of
// triangles (three vertex indices each, counter-clockwise).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Mesh {
public:
    std::string name;

    const std::vector<Vec3>& vertices() const { return m_Vertices; }
    const std::vector<Vec2>& uv() const { return m_Uv; }
    const std::vector<int>& triangles() const { return m_Triangles; }
    const std::vector<Vec3>& normals() const { return m_Normals; }

    void SetVertices(std::vector<Vec3> vertices);
    void SetUv(std::vector<Vec2> uv);
    // Refused, with a logged error and the old triangles kept, when the count is not a multiple of three
    // or an index is outside the vertices.
    bool SetTriangles(std::vector<int> triangles);
    // One normal per vertex, the normalised sum of the normals of the triangles using it; (0, 0, -1), facing
    // the camera, for a vertex no triangle uses.
    void RecalculateNormals();
    void Clear();

    // The number of triangles whose indices are all valid for the current vertices.
    std::size_t triangleCount() const { return m_Triangles.size() / 3; }
    // Bumped on every change, for a renderer's cache.
    std::uint64_t version() const { return m_Version; }

private:
    std::vector<Vec3> m_Vertices;
    std::vector<Vec2> m_Uv;
    std::vector<int> m_Triangles;
    std::vector<Vec3> m_Normals;
    std::uint64_t m_Version = 0;
};

}  // namespace engine
