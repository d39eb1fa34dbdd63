// The selection ribbon: the squares of the current path only, the 100-point cap, a new path dropping the old.

#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/HeadlessApp.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "presentation/CFxCartouche.h"

using namespace engine;

namespace {

class CFxCartoucheTest : public ::testing::Test {
protected:
    HeadlessServices services;
    HeadlessApp app{services};
    CFxCartouche* ribbon = GameObject::Create("Ribbon")->AddComponent<CFxCartouche>();

    const Mesh& Drawn() {
        app.Frame();
        return *ribbon->m_MeshFilter->mesh;
    }
};

// The centre and half side of the square drawn in a slot, read back from its four corners.
void ExpectSquare(const Mesh& mesh, int slot, Vec3 centre, float half) {
    const auto& v = mesh.vertices();
    const auto k = static_cast<std::size_t>(4 * slot);
    ASSERT_LT(k + 3, v.size());
    EXPECT_EQ(v[k], (Vec3{centre.x - half, centre.y - half, centre.z}));
    EXPECT_EQ(v[k + 1], (Vec3{centre.x + half, centre.y - half, centre.z}));
    EXPECT_EQ(v[k + 2], (Vec3{centre.x + half, centre.y + half, centre.z}));
    EXPECT_EQ(v[k + 3], (Vec3{centre.x - half, centre.y + half, centre.z}));
}

TEST_F(CFxCartoucheTest, IsSetUpAsAFlatGreenMeshThatDrawsNothingAtFirst) {
    ASSERT_NE(ribbon->m_MeshFilter, nullptr);
    ASSERT_NE(ribbon->m_Renderer, nullptr);
    const Mesh& created = *ribbon->m_MeshFilter->mesh;
    EXPECT_EQ(created.name, "ScriptedMesh");
    EXPECT_EQ(created.vertices().size(), 400u);
    EXPECT_EQ(created.uv().size(), 400u);
    EXPECT_EQ(created.triangles().size(), 600u);
    const MeshRenderer& r = *ribbon->m_Renderer;
    EXPECT_EQ(r.shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_FALSE(r.receiveShadows);
    EXPECT_FALSE(r.allowOcclusionWhenDynamic);
    ASSERT_NE(r.material, nullptr);
    ASSERT_NE(r.material->shader(), nullptr);
    EXPECT_EQ(r.material->shader()->name(), "Sprites/Default");
    EXPECT_EQ(r.material->mainTexture->GetPixel(0, 0), Color::White());

    ribbon->m_Color = Color(1, 0, 0, 1);  // the colour is set again every frame
    EXPECT_EQ(Drawn().triangleCount(), 0u);
    EXPECT_EQ(r.material->color, Color(1, 0, 0, 1));
}

TEST_F(CFxCartoucheTest, DrawsOneSquareOfSide08OnEachPointOfThePath) {
    ribbon->PushFirstControlPoint({1, 2, 3});
    const Mesh& one = Drawn();
    EXPECT_EQ(one.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ExpectSquare(one, 0, {1, 2, 3}, 0.4f);

    // No spacing test: the same point may come twice.
    ribbon->PushControlPoint({1, 2, 3});
    ribbon->PushControlPoint({-2, 0, 0});
    const Mesh& three = Drawn();
    EXPECT_EQ(three.triangleCount(), 6u);
    ExpectSquare(three, 1, {1, 2, 3}, 0.4f);
    ExpectSquare(three, 2, {-2, 0, 0}, 0.4f);
}

TEST_F(CFxCartoucheTest, KeepsTheFirstHundredPointsAndANewPathDropsTheOldSquares) {
    ribbon->PushFirstControlPoint({0, 0, 0});
    for (int i = 1; i <= 100; ++i)
        ribbon->PushControlPoint({static_cast<float>(i), 0, 0});
    EXPECT_EQ(ribbon->m_NbControlPointsInUse, 100);
    const Mesh& full = Drawn();
    EXPECT_EQ(full.triangleCount(), 200u);
    ExpectSquare(full, 99, {99, 0, 0}, 0.4f);  // the 101st point (x = 100) was ignored

    ribbon->PushFirstControlPoint({5, 5, 0});
    const Mesh& restarted = Drawn();
    EXPECT_EQ(restarted.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ExpectSquare(restarted, 0, {5, 5, 0}, 0.4f);
}

TEST_F(CFxCartoucheTest, SetPathReplacesThePathAndAnEmptyOneClearsIt) {
    ribbon->PushFirstControlPoint({9, 9, 0});
    const std::vector<Vec3> path{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    ribbon->SetPath(path);
    const Mesh& drawn = Drawn();
    EXPECT_EQ(drawn.triangleCount(), 6u);
    ExpectSquare(drawn, 0, {0, 0, 0}, 0.4f);
    ExpectSquare(drawn, 2, {1, 1, 0}, 0.4f);

    const std::vector<Vec3> tooLong(150, Vec3{2, 2, 0});
    ribbon->SetPath(tooLong);
    EXPECT_EQ(ribbon->m_NbControlPointsInUse, 100);

    ribbon->SetPath({});
    EXPECT_EQ(Drawn().triangleCount(), 0u);
}

TEST_F(CFxCartoucheTest, JoinedPointsGetABandAsWideAsTheSquaresBetweenEachPair) {
    ribbon->m_JoinPoints = true;
    const std::vector<Vec3> path{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 3, 0}};
    ribbon->SetPath(path);
    const Mesh& m = Drawn();
    // Four squares, and bands for the two segments that have a length (the repeated point gets none).
    EXPECT_EQ(m.triangleCount(), 4u * 2 + 2u * 2);
    EXPECT_EQ(m.uv().size(), m.vertices().size()) << "the bands are textured like the squares";
    const auto& v = m.vertices();
    const std::size_t band0 = 400;  // the joins come after the 400 square vertices
    EXPECT_EQ(v[band0], (Vec3{0, -0.4f, 0}));
    EXPECT_EQ(v[band0 + 1], (Vec3{2, -0.4f, 0}));
    EXPECT_EQ(v[band0 + 2], (Vec3{2, 0.4f, 0}));
    EXPECT_EQ(v[band0 + 3], (Vec3{0, 0.4f, 0}));
    const std::size_t band2 = 400 + 8;
    EXPECT_EQ(v[band2], (Vec3{2.4f, 0, 0}));
    EXPECT_EQ(v[band2 + 2], (Vec3{1.6f, 3, 0}));

    // Wider squares set by a scene widen the bands with them (the play screen sets only the squares).
    ribbon->m_TrailWidth = 1.5f;
    const Mesh& wide = Drawn();
    EXPECT_EQ(wide.vertices()[band0], (Vec3{0, -1.5f, 0}));
    EXPECT_EQ(wide.vertices()[band2 + 2], (Vec3{0.5f, 3, 0}));
    ribbon->m_TrailWidth = 0.4f;

    // A thinner line: the bands narrow, the squares stay.
    ribbon->m_JoinWidth = 0.1f;
    const Mesh& thin = Drawn();
    EXPECT_EQ(thin.vertices()[band0], (Vec3{0, -0.1f, 0}));
    ExpectSquare(thin, 0, {0, 0, 0}, 0.4f);
}

}  // namespace
