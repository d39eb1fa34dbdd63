/*
 * Keeps a path of points and turns it into a mesh of squares, with optional joining bands, at
 * every update. The path calls change only the points and their count, and Update reads both.
 * Awake sizes the vertex buffers for the longest path; the triangle list then limits drawing to
 * the points in use, so vertices left from a longer path stay in the buffers undrawn.
 */
#include "presentation/CFxCartouche.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/FxMesh.h"

using namespace engine;

void CFxCartouche::PushFirstControlPoint(Vec3 point) {
    // Resetting the count to 1 drops the rest of an earlier path without erasing it.
    m_ControlPoints[0] = point;
    m_NbControlPointsInUse = 1;
}

void CFxCartouche::PushControlPoint(Vec3 point) {
    // The array has kNbControlPointsMax slots, so m_NbControlPointsMax must not be set above that.
    if (m_NbControlPointsInUse >= m_NbControlPointsMax)
        return;
    m_ControlPoints[static_cast<std::size_t>(m_NbControlPointsInUse)] = point;
    ++m_NbControlPointsInUse;
}

void CFxCartouche::SetPath(std::span<const Vec3> points) {
    Clear();
    if (points.empty())
        return;
    PushFirstControlPoint(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        PushControlPoint(points[i]);
}

void CFxCartouche::Awake() {
    m_Verts.assign(static_cast<std::size_t>(m_NbVerts), Vec3{});
    // 100 points have at most 99 joins of four vertices each, 396 in all.
    m_JoinVerts.assign(static_cast<std::size_t>(4 * (m_NbControlPointsMax - 1)), Vec3{});
    m_Renderer = fxmesh::Build(gameObject(), m_NbVerts, m_Color);
    m_MeshFilter = GetComponent<MeshFilter>();
}

void CFxCartouche::Update() {
    if (m_Renderer == nullptr || m_MeshFilter == nullptr || m_MeshFilter->mesh == nullptr)
        return;
    if (m_Renderer->material)
        m_Renderer->material->color = m_Color;
    const float w = m_TrailWidth;
    for (int i = 0; i < m_NbControlPointsInUse; ++i)
        fxmesh::WriteSquare(m_Verts, i, GetPoint(i), w);

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(6 * m_NbControlPointsInUse) * (m_JoinPoints ? 2 : 1));
    for (int i = 0; i < m_NbControlPointsInUse; ++i)
        fxmesh::AppendSquareTriangles(triangles, i);

    Mesh& mesh = *m_MeshFilter->mesh;
    if (!m_JoinPoints) {
        mesh.SetVertices(m_Verts);
        (void)mesh.SetTriangles(std::move(triangles));
        return;
    }
    // Each join is a quad from point i to point i + 1, offset by the band's half width on either side of the
    // segment; a point repeated in place has no direction and gets no band (its square already shows it).
    const float join = m_JoinWidth > 0 ? m_JoinWidth : w;
    for (int i = 0; i + 1 < m_NbControlPointsInUse; ++i) {
        const Vec3 a = GetPoint(i);
        const Vec3 b = GetPoint(i + 1);
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0)
            continue;
        // The segment's direction turned by a quarter and stretched to the half width: from (0, 0)
        // to (3, 4) with join 0.5, len is 5 and n is (-0.4, 0.3).
        const Vec3 n{-dy / len * join, dx / len * join, 0};
        const auto k = static_cast<std::size_t>(4 * i);
        m_JoinVerts[k] = a - n;
        m_JoinVerts[k + 1] = b - n;
        m_JoinVerts[k + 2] = b + n;
        m_JoinVerts[k + 3] = a + n;
        // Bands come after all the square slots, used or not: with 400 square vertices, band 0 is
        // quad 100.
        fxmesh::AppendSquareTriangles(triangles, m_NbVerts / 4 + i);
    }
    m_MeshVerts.assign(m_Verts.begin(), m_Verts.end());
    m_MeshVerts.insert(m_MeshVerts.end(), m_JoinVerts.begin(), m_JoinVerts.end());
    // With the default sizes the joint buffer holds 400 + 396 = 796 vertices, and the texture
    // coordinates must match that count. Once they do, later updates skip this.
    if (mesh.uv().size() != m_MeshVerts.size())
        mesh.SetUv(fxmesh::CornerUv(m_MeshVerts.size()));
    mesh.SetVertices(m_MeshVerts);
    (void)mesh.SetTriangles(std::move(triangles));
}
