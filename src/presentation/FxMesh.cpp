/*
 * Builds the mesh and renderer for effects made of squares, and supplies the helpers that fill
 * them. Build gives the mesh a fixed number of vertices, all at the origin, so nothing shows until
 * a caller writes positions and indices. WriteSquare and AppendSquareTriangles share one numbering
 * with CornerUv: slot s owns vertices 4s to 4s + 3, starting at the lower left corner.
 */
#include "presentation/FxMesh.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace fxmesh {

std::vector<Vec2> CornerUv(std::size_t nbVerts) {
    static constexpr Vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<Vec2> uv(nbVerts);
    for (std::size_t i = 0; i < nbVerts; ++i)
        uv[i] = kCorners[i % 4];
    return uv;
}

MeshRenderer* Build(GameObject& owner, int nbVerts, Color color) {
    auto* filter = owner.AddComponent<MeshFilter>();
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "ScriptedMesh";
    // Two triangles to every four vertices: 8 vertices get 8 / 2 * 3 = 12 indices.
    const auto n = static_cast<std::size_t>(nbVerts);
    mesh->SetVertices(std::vector<Vec3>(n));
    mesh->SetUv(CornerUv(n));
    (void)mesh->SetTriangles(std::vector<int>(n / 2 * 3, 0));
    mesh->RecalculateNormals();
    filter->mesh = mesh;

    auto* renderer = owner.AddComponent<MeshRenderer>();
    renderer->material = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    auto white = std::make_shared<Texture2D>(1, 1);
    white->SetPixel(0, 0, Color::White());
    white->Apply();
    renderer->material->mainTexture = white;
    renderer->material->color = color;
    renderer->shadowCastingMode = ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    renderer->allowOcclusionWhenDynamic = false;
    return renderer;
}

void WriteSquare(std::vector<Vec3>& verts, int slot, Vec3 p, float w) {
    // `verts` must already hold 4 * (slot + 1) elements; slot 2 writes elements 8 to 11.
    const auto k = static_cast<std::size_t>(4 * slot);
    verts[k] = {p.x - w, p.y - w, p.z};
    verts[k + 1] = {p.x + w, p.y - w, p.z};
    verts[k + 2] = {p.x + w, p.y + w, p.z};
    verts[k + 3] = {p.x - w, p.y + w, p.z};
}

void AppendSquareTriangles(std::vector<int>& triangles, int slot) {
    // Slot 1 appends 4, 5, 6, 4, 6, 7.
    const int k = 4 * slot;
    triangles.insert(triangles.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
}

}  // namespace fxmesh
