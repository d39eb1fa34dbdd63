/*
 * Stores the geometry lists and raises the version with each accepted change. SetTriangles checks
 * indices against the vertices held at that moment, so vertices must be set first; normals are
 * recomputed only when RecalculateNormals is called.
 */
#include "engine/render/Mesh.h"

#include <string>

#include "engine/platform/Services.h"

namespace engine {

// Triangles already set are kept and not checked again against the new vertices.
void Mesh::SetVertices(std::vector<Vec3> vertices) {
    m_Vertices = std::move(vertices);
    ++m_Version;
}

void Mesh::SetUv(std::vector<Vec2> uv) {
    m_Uv = std::move(uv);
    ++m_Version;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        LogError("Mesh " + name + ": triangle list of " + std::to_string(triangles.size()) +
                 " indices is not a multiple of 3");
        return false;
    }
    // The whole list is checked before anything is stored, so a refused call leaves the version
    // alone too.
    for (int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= m_Vertices.size()) {
            LogError("Mesh " + name + ": triangle index " + std::to_string(index) + " outside " +
                     std::to_string(m_Vertices.size()) + " vertices");
            return false;
        }
    }
    m_Triangles = std::move(triangles);
    ++m_Version;
    return true;
}

void Mesh::RecalculateNormals() {
    m_Normals.assign(m_Vertices.size(), Vec3{});
    for (std::size_t t = 0; t + 2 < m_Triangles.size(); t += 3) {
        const auto a = static_cast<std::size_t>(m_Triangles[t]);
        const auto b = static_cast<std::size_t>(m_Triangles[t + 1]);
        const auto c = static_cast<std::size_t>(m_Triangles[t + 2]);
        // Indices can outlive a vertex list that was replaced by a shorter one; such triangles are
        // skipped.
        if (a >= m_Vertices.size() || b >= m_Vertices.size() || c >= m_Vertices.size())
            continue;
        const Vec3 u = m_Vertices[b] - m_Vertices[a];
        const Vec3 v = m_Vertices[c] - m_Vertices[a];
        // The cross product's length is twice the triangle's area, so larger triangles weigh more
        // in the sum.
        const Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        m_Normals[a] = m_Normals[a] + n;
        m_Normals[b] = m_Normals[b] + n;
        m_Normals[c] = m_Normals[c] + n;
    }
    for (Vec3& n : m_Normals) {
        const float len = n.Length();
        n = len > 0 ? n / len : Vec3{0, 0, -1};
    }
    ++m_Version;
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_Uv.clear();
    m_Triangles.clear();
    m_Normals.clear();
    // Raised, not reset, so a cache never mistakes the emptied mesh for an earlier state.
    ++m_Version;
}

}  // namespace engine
