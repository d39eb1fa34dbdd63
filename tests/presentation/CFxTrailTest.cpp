// The finger trail: its ring of 12 slots, the spacing rule, and the 12 squares always drawn.

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/CCircularBuffer.h"
#include "presentation/CFxTrail.h"

using namespace engine;

namespace {

// The ring keeps the index of the next slot to write, and the last point is the slot before it,
// wrapping from 0 back to 11. The steps follow that index from 0 through a restart and one full
// turn.
TEST(CCircularBufferTest, RestartFillsEverySlotAndTheTwelfthPointAfterItWrapsToSlotZero) {
    CCircularBuffer ring;
    ring.Init(12);
    EXPECT_EQ(ring.GetLastPoint(), (Vec3{})) << "before any point, the last slot at the origin";

    const Vec3 p{3, 4, 0};
    ring.RestartTrail(p);
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_EQ(ring.GetPoint(slot), p);
    // The restart counts as the first point, in slot 0, so the next write goes to slot 1.
    EXPECT_EQ(ring.m_CurrentControlPoint, 1);
    EXPECT_EQ(ring.GetLastPoint(), p);

    // Eleven pushes fill slots 1 to 11 and bring the index to (1 + 11) mod 12 = 0, with the
    // restart point still in slot 0.
    for (int i = 1; i <= 11; ++i)
        ring.PushControlPoint({static_cast<float>(i), 0, 0});
    EXPECT_EQ(ring.m_CurrentControlPoint, 0);
    EXPECT_EQ(ring.GetLastPoint(), (Vec3{11, 0, 0})) << "slot 11, read when the next slot is 0";
    EXPECT_EQ(ring.GetPoint(0), p);
    ring.PushControlPoint({12, 0, 0});
    EXPECT_EQ(ring.GetPoint(0), (Vec3{12, 0, 0})) << "the 12th point overwrites the restart point";
    EXPECT_EQ(ring.GetPoint(1), (Vec3{1, 0, 0}));
    EXPECT_EQ(ring.GetPoint(12), (Vec3{})) << "a slot outside the ring reads as the origin";
}

class CFxTrailTest : public ::testing::Test {
protected:
    HeadlessServices services;
    HeadlessApp app{services};
    CFxTrail* trail = GameObject::Create("Trail")->AddComponent<CFxTrail>();
};

TEST_F(CFxTrailTest, RecordsOnlyPointsMoreThanTheSpacingFromTheLastOne) {
    struct Case {
        const char* what;
        Vec3 last;  // where the trail was restarted, or the origin for a fresh trail
        bool restart;
        Vec3 pushed;
        bool recorded;
    };
    // The limit is strict and z counts: 0.12 on two axes gives about 0.17, on three about 0.208,
    // which is over 0.2.
    const Case cases[] = {
        {"exactly 0.2 away", {0, 0, 0}, true, {0, -0.2f, 0}, false},
        {"0.2001 away", {0, 0, 0}, true, {0.2001f, 0, 0}, true},
        {"0.17 away in the plane, 0.21 in 3D", {0, 0, 0}, true, {0.12f, 0.12f, 0.12f}, true},
        {"fresh trail: near the origin (its last slot)", {}, false, {0.1f, 0.1f, 0}, false},
        {"fresh trail: away from the origin", {}, false, {0, 0.3f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFxTrail fresh;
        if (c.restart)
            fresh.RestartTrail(c.last);
        // The index moves only when a point is stored, so comparing it before and after the push
        // shows whether the point was taken.
        const int before = fresh.m_Circular.m_CurrentControlPoint;
        fresh.PushControlPoint(c.pushed);
        EXPECT_EQ(fresh.m_Circular.m_CurrentControlPoint != before, c.recorded);
        EXPECT_EQ(fresh.m_Circular.GetLastPoint() == c.pushed, c.recorded);
    }
}

TEST_F(CFxTrailTest, DrawsTwelveGreenSquaresOfSide04ThatStayPutWhileTheFingerIsStill) {
    const Mesh& mesh = *trail->m_MeshFilter->mesh;
    EXPECT_EQ(mesh.name, "ScriptedMesh");
    // Each of the 12 squares has its own 4 vertices and 6 indices, so square n starts at vertex 4n
    // and index 6n.
    EXPECT_EQ(mesh.vertices().size(), 48u);
    EXPECT_EQ(mesh.triangles().size(), 72u);
    EXPECT_EQ(trail->m_Renderer->shadowCastingMode, ShadowCastingMode::Off);

    trail->RestartTrail({0, 0, 0});
    trail->PushControlPoint({1, 0, 0});
    trail->PushControlPoint({1.1f, 0, 0});  // too close: ignored
    app.Frame();
    // A copy, so that it can be compared with the mesh after more frames.
    const auto drawn = mesh.vertices();
    ASSERT_EQ(mesh.triangleCount(), 24u);
    EXPECT_EQ(mesh.triangles()[6], 4);
    EXPECT_EQ(drawn[4], (Vec3{0.8f, -0.2f, 0}));  // slot 1, centred on (1, 0)
    EXPECT_EQ(drawn[6], (Vec3{1.2f, 0.2f, 0}));
    EXPECT_EQ(drawn[8], (Vec3{-0.2f, -0.2f, 0}));  // slot 2 still on the restart point
    EXPECT_EQ(trail->m_Renderer->material->color, Color(0, 1, 0, 1));

    // If these repeats were stored, they would move the squares of slots 2 to 6 from the restart
    // point to (1, 0).
    for (int i = 0; i < 5; ++i)
        trail->PushControlPoint({1, 0, 0});
    app.AdvanceMs(2000);
    EXPECT_EQ(mesh.vertices(), drawn);
    EXPECT_EQ(mesh.triangleCount(), 24u);
}

}  // namespace
