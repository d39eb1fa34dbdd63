/*
 * Builds meshes, a material and a texture by hand, as scripted effects do, and checks the values
 * they keep. No frame is run and nothing is compared as a picture. Refused input is recognised by
 * the return value and by lines in the log of the headless services.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/headless/HeadlessApp.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

class MeshTest : public ::testing::Test {
protected:
    // Declared before the app, which is built from it; members are constructed in this order and
    // destroyed in reverse.
    HeadlessServices services;
    HeadlessApp app{services};
};

TEST_F(MeshTest, FlatColouredMeshAsTheEffectsBuildIt) {
    GameObject* o = GameObject::Create("Trail");
    auto* filter = o->AddComponent<MeshFilter>();
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "ScriptedMesh";
    // The vertices go in before the triangles because indices are checked against them. Twelve
    // zero indices are accepted although the triangles have no area.
    mesh->SetVertices(std::vector<Vec3>(8));
    mesh->SetUv(std::vector<Vec2>(8));
    ASSERT_TRUE(mesh->SetTriangles(std::vector<int>(12, 0)));
    mesh->RecalculateNormals();
    filter->mesh = mesh;
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->shadowCastingMode = ShadowCastingMode::Off;
    auto shader = Shader::Find("Sprites/Default");
    ASSERT_NE(shader, nullptr);
    renderer->material = std::make_shared<Material>(shader);
    auto white = std::make_shared<Texture2D>(1, 1);
    white->SetPixel(0, 0, Color::White());
    white->Apply();
    renderer->material->mainTexture = white;
    renderer->material->color = Color(0, 1, 0, 1);

    // Four corners make a square in the plane z = 0, turning anticlockwise, so its normals point
    // to +z. The last four vertices belong to no triangle and get (0, 0, -1).
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {}, {}, {}, {}});
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3}));
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->triangleCount(), 2u);
    EXPECT_EQ(mesh->normals()[0], (Vec3{0, 0, 1}));
    EXPECT_EQ(mesh->normals()[5], (Vec3{0, 0, -1})) << "a vertex no triangle uses";
    EXPECT_EQ(white->GetPixel(0, 0), Color::White());
    // Reading outside the 1 x 1 texture gives a clear pixel, not the nearest one.
    EXPECT_EQ(white->GetPixel(3, 0), Color::Clear());
}

TEST_F(MeshTest, BadTrianglesAndUnknownShadersAreRefusedWithALogLine) {
    Mesh mesh;
    mesh.name = "m";
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    // Three vertices allow indices 0 to 2, so 3 is refused; the next list is refused because its
    // length is not a multiple of three.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2})) << "the old triangles stay";
    EXPECT_TRUE(services.log.Contains("triangle index 3"));
    EXPECT_EQ(Shader::Find("Custom/Glow"), nullptr);
    EXPECT_TRUE(services.log.Contains("Shader not found: Custom/Glow"));
}

}  // namespace
