/*
 * Draws one square for each slot of a point ring and rebuilds the mesh at every update, with the
 * colour and width set at that moment.
 */
#include "presentation/CFxTrail.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/FxMesh.h"

using namespace engine;

void CFxTrail::RestartTrail(Vec3 point) {
    m_Circular.RestartTrail(point);
}

void CFxTrail::PushControlPoint(Vec3 p) {
    // The distance is taken from the last point kept, not the last one offered, so small moves add
    // up: with a width of 0.4, a move of 0.3 is dropped and one of 0.5 is stored.
    if ((p - m_Circular.GetLastPoint()).Length() > m_TrailWidth)
        m_Circular.PushControlPoint(p);
}

void CFxTrail::Awake() {
    m_Verts.assign(static_cast<std::size_t>(m_NbVerts), Vec3{});
    m_Renderer = fxmesh::Build(gameObject(), m_NbVerts, m_Color);
    m_MeshFilter = GetComponent<MeshFilter>();
}

void CFxTrail::Update() {
    if (m_Renderer == nullptr || m_MeshFilter == nullptr || m_MeshFilter->mesh == nullptr)
        return;
    if (m_Renderer->material)
        m_Renderer->material->color = m_Color;
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(6 * m_NbControlPoints));
    // Slots are read in storage order, not by age, which is enough because the squares are not
    // joined.
    for (int k = 0; k < m_NbControlPoints; ++k) {
        fxmesh::WriteSquare(m_Verts, k, m_Circular.GetPoint(k), m_TrailWidth);
        fxmesh::AppendSquareTriangles(triangles, k);
    }
    Mesh& mesh = *m_MeshFilter->mesh;
    mesh.SetVertices(m_Verts);
    (void)mesh.SetTriangles(std::move(triangles));
}
