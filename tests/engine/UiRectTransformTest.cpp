/*
 * Checks the arithmetic that takes a rectangle from its anchors, pivot and parents to the screen,
 * and the canvases and cameras that take part in it. Most tests set fields and read the result
 * straight away without a frame, so positions, scale factors and camera projections must follow
 * the current values. The simulated screen is 1080 x 1920 with its origin at the bottom left,
 * unless a test changes the device size, which the next query must pick up. The last test covers
 * the order in which root canvases are drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// Compares axis by axis with a small tolerance, since turns and scales leave rounding errors in
// the floats. The label tells which case failed.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class RectTransformTest : public UiFixture {};

// A child inside a parent, and where its corners must land. Angles are in degrees and turn
// anticlockwise: a quarter turn takes the offset (x, y) to (-y, x), so the bottom-left corner at
// (-50, -25) from the centre goes to (25, -50), which is (565, 910) on the screen.
struct CornerCase {
    const char* name;
    Vec2 pivot;
    Vec2 position;
    Vec2 size;
    Vec3 scale;
    float rotation;
    float parentRotation;
    Vec3 parentScale;
    // bottom-left, top-left, top-right, bottom-right, in screen pixels
    std::array<Vec3, 4> corners;
};

// A corner is taken relative to the pivot, scaled, turned and moved by the child's position; then
// the parent's scale, turn and position follow. For the turned and scaled parent, the bottom-left
// corner (-50, -25) moves to (-40, -25), doubles to (-80, -50), turns to (50, -80) and lands on
// (590, 880). Swapping the order of these steps would give other corners.
TEST_F(RectTransformTest, WorldCornersUnderRotationAndScale) {
    // Parent at the screen centre (540, 960); the child placed relative to it.
    const CornerCase cases[] = {
        {"plain",
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {1, 1, 1},
         0,
         0,
         {1, 1, 1},
         {Vec3{490, 935, 0}, Vec3{490, 985, 0}, Vec3{590, 985, 0}, Vec3{590, 935, 0}}},
        {"offset and scaled",
         {0.5f, 0.5f},
         {100, -20},
         {100, 50},
         {2, 0.5f, 1},
         0,
         0,
         {1, 1, 1},
         {Vec3{540, 927.5f, 0}, Vec3{540, 952.5f, 0}, Vec3{740, 952.5f, 0}, Vec3{740, 927.5f, 0}}},
        {"quarter turn about the centre",
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {1, 1, 1},
         90,
         0,
         {1, 1, 1},
         {Vec3{565, 910, 0}, Vec3{515, 910, 0}, Vec3{515, 1010, 0}, Vec3{565, 1010, 0}}},
        {"quarter turn about the top-left pivot",
         {0, 1},
         {0, 0},
         {100, 50},
         {1, 1, 1},
         90,
         0,
         {1, 1, 1},
         {Vec3{590, 960, 0}, Vec3{540, 960, 0}, Vec3{540, 1060, 0}, Vec3{590, 1060, 0}}},
        {"turned and scaled parent",
         {0.5f, 0.5f},
         {10, 0},
         {100, 50},
         {1, 1, 1},
         0,
         90,
         {2, 2, 1},
         {Vec3{590, 880, 0}, Vec3{490, 880, 0}, Vec3{490, 1080, 0}, Vec3{590, 1080, 0}}},
        {"half turn, half size",
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {0.5f, 0.5f, 1},
         180,
         0,
         {1, 1, 1},
         {Vec3{565, 972.5f, 0}, Vec3{565, 947.5f, 0}, Vec3{515, 947.5f, 0}, Vec3{515, 972.5f, 0}}},
    };
    for (const CornerCase& c : cases) {
        GameObject* parent = AddRect(canvasObject, std::string("parent ") + c.name, {0, 0}, {400, 400});
        parent->rectTransform().localRotationZ = c.parentRotation;
        parent->rectTransform().localScale = c.parentScale;
        GameObject* child = AddRect(parent, "child", c.position, c.size);
        RectTransform& t = child->rectTransform();
        t.pivot = c.pivot;
        t.localScale = c.scale;
        t.localRotationZ = c.rotation;
        // Pivot, scale and rotation were changed after AddRect and no frame has run, so the
        // corners must come from the values as they are now.
        const auto corners = t.GetWorldCorners();
        for (int i = 0; i < 4; ++i)
            ExpectNear(corners[static_cast<std::size_t>(i)], c.corners[static_cast<std::size_t>(i)], c.name);
    }
}

TEST_F(RectTransformTest, AnchorsPivotAndPositionsAgree) {
    GameObject* panel = AddRect(canvasObject, "panel", {0, 0}, {400, 200});
    GameObject* child = GameObject::Create("child", panel);
    RectTransform& t = child->rectTransform();
    // Stretched across the width with 10 units of margin, 30 tall, hanging from the top edge.
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0, 1};
    // The size is added to the span between the anchors: 400 - 20 = 380 wide and 0 + 30 = 30 tall.
    // Since rect is measured from the pivot at the top left, it reaches from y = -30 up to 0.
    t.sizeDelta = {-20, 30};
    // Counted from the anchor point at the parent's top-left corner: (-200 + 10, 100 - 5) gives
    // the local position (-190, 95).
    t.anchoredPosition = {10, -5};
    EXPECT_EQ(t.rect(), (Rect{0, -30, 380, 30}));
    // Parent space has its origin at the parent's pivot (its centre): top-left is (-200, 100).
    ExpectNear(t.localPosition(), {-190, 95, 0}, "local position");
    ExpectNear(t.position(), {540 - 190, 960 + 95, 0}, "world position");
    // The setter works backwards to the anchored position: the parent's pivot lies 200 to the
    // right of the anchor point and 100 below it.
    t.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(t.anchoredPosition, (Vec2{200, -100}));
    // The anchors still span 400, so a width of 100 has to be stored as a sizeDelta of 100 - 400 =
    // -300.
    t.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(t.rect().width, 100);
    EXPECT_FLOAT_EQ(t.sizeDelta.x, -300);
    t.SetPosition({540, 960, 0});
    ExpectNear(t.localPosition(), {0, 0, 0}, "back at the parent's pivot");
}

// SetParent has two modes. With true, the object stays where it is in the world and its local
// values are recomputed; with false, the local values stay and the object moves with its new
// parent.
TEST_F(RectTransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    canvas->SetScaleFactor(2);
    GameObject* grid = AddRect(canvasObject, "grid", {50, 0}, {200, 200});
    grid->rectTransform().localRotationZ = 90;
    // A template made outside the canvas, at the world origin with no rotation and scale 1.
    GameObject* die = GameObject::Create("die");
    die->rectTransform().sizeDelta = {40, 40};
    // The grid is turned by 90 degrees and drawn at twice the size, so the die needs a local
    // rotation of -90 and a local scale of 0.5 to look the same as before.
    die->rectTransform().SetParent(grid, true);
    RectTransform& t = die->rectTransform();
    ExpectNear(t.position(), {0, 0, 0}, "world position kept");
    EXPECT_NEAR(t.rotationZ(), 0, 1e-4f);
    ExpectNear(t.lossyScale(), {1, 1, 1}, "world scale kept");
    ExpectNear(t.localScale, {0.5f, 0.5f, 0.5f}, "local scale undoes the canvas scale");
    EXPECT_NEAR(t.localRotationZ, -90, 1e-4f);

    GameObject* other = GameObject::Create("other");
    other->rectTransform().anchoredPosition = {7, 8};
    other->rectTransform().SetParent(grid, false);
    EXPECT_EQ(other->rectTransform().anchoredPosition, (Vec2{7, 8}));
    // Canvas (scale 2, centre 540,960) -> grid at +50 canvas units, turned a quarter: local (7, 8) -> (-8,
    // 7).
    ExpectNear(other->rectTransform().position(), {540 + 100 - 16, 960 + 14, 0}, "moves with the new parent");
}

TEST_F(RectTransformTest, GridOfDiceFromTheLayoutRule) {
    // A 400 x 500 rectangle, scale factor 1, gap 4: dice of 97 with centres at -151.5, -50.5, 50.5, 151.5.
    GameObject* grid = AddRect(canvasObject, "grid", {0, 0}, {400, 500});
    const float s = canvas->scaleFactor();
    const float g = 4 / s;
    // The dice are square, so the shorter side, 400 here, sets their size.
    const float side = std::min(grid->rectTransform().width(), grid->rectTransform().height());
    // Four dice share what three gaps leave: (400 - 3 x 4) / 4 = 97. The side is worked out in
    // pixels, while the gap and the step are in canvas units, hence the factors of s.
    const float a = (side * s - 3 * g) * 0.25f;
    const float step = g + a / s;
    ASSERT_FLOAT_EQ(a, 97);
    const float expected[] = {-151.5f, -50.5f, 50.5f, 151.5f};
    for (int k = 0; k < 4; ++k) {
        GameObject* die = GameObject::Create("die");
        // Keeping the world placement rewrites the local values, so the size and the position must
        // be set after this call.
        die->rectTransform().SetParent(grid, true);
        die->rectTransform().sizeDelta = {a, a};
        // The step is 101, so the first centre is at -1.5 x 101 = -151.5. k moves the die along x
        // alone, which makes the four dice one row.
        die->rectTransform().anchoredPosition = {-1.5f * step + static_cast<float>(k) * step, -1.5f * step};
        const auto c = die->rectTransform().GetWorldCorners();
        // The midpoint of two opposite corners is the centre; taking off 540 makes it relative to
        // the grid.
        EXPECT_NEAR((c[0].x + c[2].x) / 2 - 540, expected[k], 1e-3f);
        EXPECT_NEAR((c[0].y + c[2].y) / 2 - 960, -151.5f, 1e-3f);
        EXPECT_NEAR(c[2].x - c[0].x, 97, 1e-3f);
    }
}

struct ScalerCase {
    int width, height;
    CanvasScaler::ScreenMatchMode mode;
    // Weight between the two screen ratios: 0 follows the width, 1 the height. It matters for
    // MatchWidthOrHeight; the other rows leave it at 0.
    float match;
    float scale;
};

// The factor comes from the ratios of the screen to a 1080 x 1920 frame. A 1920 x 1080 screen has
// ratios 1.778 and 0.5625: Expand takes the smaller, so the whole frame fits, and Shrink the
// larger. A 2160 x 1920 screen has ratios 2 and 1, and a match of 0.5 gives their geometric mean,
// the square root of 2, not 1.5.
TEST_F(RectTransformTest, ScalerFitsTheReferenceFrameToAnyScreen) {
    using Mode = CanvasScaler::ScreenMatchMode;
    const ScalerCase cases[] = {
        {1080, 1920, Mode::Expand, 0, 1},
        {540, 960, Mode::Expand, 0, 0.5f},
        {1080, 2400, Mode::Expand, 0, 1},
        {1920, 1080, Mode::Expand, 0, 0.5625f},
        {1920, 1080, Mode::Shrink, 0, 16.0f / 9},
        {2160, 1920, Mode::MatchWidthOrHeight, 0, 2},
        {2160, 1920, Mode::MatchWidthOrHeight, 1, 1},
        {2160, 1920, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
    };
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    for (const ScalerCase& c : cases) {
        // The same scaler serves all cases; the new screen size has to show in the next
        // scaleFactor call without a frame.
        services.device.width = c.width;
        services.device.height = c.height;
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
        // The canvas covers the screen in pixels, its rectangle in canvas units.
        const auto corners = canvasObject->rectTransform().GetWorldCorners();
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
        // In canvas units the width is the pixel width divided by the factor: 540 pixels at 0.5
        // are still 1080 units.
        EXPECT_NEAR(canvasObject->rectTransform().width(), static_cast<float>(c.width) / c.scale, 1e-2f);
    }
}

TEST_F(RectTransformTest, NestedCanvasSharesTheRootScaleFactor) {
    canvas->SetScaleFactor(1.5f);
    GameObject* inner = AddRect(canvasObject, "grid", {0, 0}, {100, 100});
    auto* nested = inner->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    // The nested canvas takes its factor from the root, so 1.5 set on the outer canvas is what it
    // reports.
    EXPECT_EQ(nested->rootCanvas(), canvas);
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 1.5f);
    // A nested canvas does not drive its rectangle.
    EXPECT_FLOAT_EQ(inner->rectTransform().width(), 100);

    // A screen-space canvas under a placed object still covers the screen.
    GameObject* holder = GameObject::Create("Menu");
    holder->rectTransform().anchoredPosition = {300, 40};
    holder->rectTransform().localScale = {2, 2, 1};
    // No canvas lies above this one, so it is a root itself, and the holder's offset and scale
    // must not shift its corners.
    GameObject* other = GameObject::Create("CanvasPage", holder);
    other->AddComponent<Canvas>();
    const auto corners = other->rectTransform().GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0}, "bottom-left of the screen");
    ExpectNear(corners[2], {1080, 1920, 0}, "top-right of the screen");
}

class CameraTest : public UiFixture {
protected:
    CameraTest() {
        cameraObject = GameObject::Create("Main Camera");
        // The camera looks along +z from here, so objects at z = 0 are 10 units in front of it.
        // That is the third value in the screen points below.
        cameraObject->rectTransform().localPositionZ = -10;
        camera = cameraObject->AddComponent<Camera>();
        services.device.width = 500;
        services.device.height = 1000;
    }
    GameObject* cameraObject;
    Camera* camera;
};

// An orthographicSize of 5 is half the height of the view: 10 units on 1000 pixels, and 5 units
// across at an aspect of 0.5. World (2.5, 5) is thus the top-right pixel (500, 1000). For
// ScreenToWorldPoint, z is the distance from the camera, so 10 leads back to the plane z = 0.
TEST_F(CameraTest, OrthographicAndPerspectiveRoundTrips) {
    EXPECT_EQ(Camera::main(), camera);
    camera->orthographicSize = 5;
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {250, 500, 10}, "centre");
    ExpectNear(camera->WorldToScreenPoint({2.5f, 5, 0}), {500, 1000, 10}, "top right of the view");
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-2.5f, -5, 0}, "bottom left");

    camera->orthographic = false;
    camera->fieldOfView = 90;
    // At distance 10 with a 90 degree view, the view is 20 tall and 10 wide.
    ExpectNear(camera->WorldToScreenPoint({5, 10, 0}), {500, 1000, 10}, "corner in perspective");
    // At distance 20 the view is 40 units tall. Pixel y = 750 is a quarter of the screen above the
    // middle, which makes 10 units, and the depth is -10 + 20 = 10.
    ExpectNear(camera->ScreenToWorldPoint({250, 750, 20}), {0, 10, 10}, "further away, bigger view");
    Vec3 onPlane;
    // Takes a world z instead of a distance. The pixel is on the right edge at half height, where
    // the view is 5 units wide to each side at z = 0. A plane that the ray cannot meet in front of
    // the camera gives false.
    ASSERT_TRUE(camera->ScreenToWorldPointAtZ({500, 500}, 0, onPlane));
    ExpectNear(onPlane, {5, 0, 0}, "ray meets the plane z = 0");
    EXPECT_FALSE(camera->ScreenToWorldPointAtZ({500, 500}, -20, onPlane)) << "behind the camera";
}

TEST_F(CameraTest, WorldSpaceCanvasIsHitThroughTheCamera) {
    camera->orthographicSize = 5;
    GameObject* world = GameObject::Create("CanvasWorld");
    auto* worldCanvas = world->AddComponent<Canvas>();
    worldCanvas->renderMode = RenderMode::WorldSpace;
    // A world-space canvas keeps the size it is given: 10 x 0.5 = 5 by 16 x 0.625 = 10 units, just
    // the view of the camera.
    world->rectTransform().sizeDelta = {10, 16};
    world->rectTransform().localScale = {0.5f, 0.625f, 1};
    GameObject* cell = AddRect(world, "cell", {2, 0}, {2, 2});
    // The view is 5 x 10 units on 500 x 1000 pixels: 100 pixels a unit. The cell is 1 x 1.25 units centred
    // on world (1, 0), so on the screen 100 x 125 pixels centred on (350, 500).
    const auto c = cell->rectTransform().GetWorldCorners();
    const Vec2 centre = cell->rectTransform().WorldToScreenPoint((c[0] + c[2]) * 0.5f);
    EXPECT_NEAR(centre.x, 350, 1e-3f);
    EXPECT_NEAR(centre.y, 500, 1e-3f);
    // The cell reaches 50 pixels sideways and 62.5 up and down from its centre, so 49 and 62 are
    // inside while 51 and 63 are outside.
    EXPECT_TRUE(cell->rectTransform().ContainsScreenPoint({350 + 49, 500 + 62}));
    EXPECT_FALSE(cell->rectTransform().ContainsScreenPoint({350 + 51, 500}));
    EXPECT_FALSE(cell->rectTransform().ContainsScreenPoint({350, 500 - 63}));
    Vec2 local;
    // The point is on the top edge: 62.5 pixels are 0.625 world units, and dividing by the canvas
    // scale of 0.625 gives 1, half the cell's own height of 2.
    ASSERT_TRUE(cell->rectTransform().ScreenPointToLocalPoint({350, 500 + 62.5f}, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 1, 1e-3f);
}

}  // namespace

namespace {
class CanvasOrderTest : public UiFixture {};
}  // namespace

// The world-space canvas comes first although its sortingOrder of 5 is the highest, since overlays
// are drawn over it. Among the overlays the lower order comes first, and equal orders follow the
// tree: the fixture's canvas, Front, then Late, although Late was made before Front. Inactive and
// nested canvases are left out.
TEST_F(CanvasOrderTest, RootCanvasesAreListedBackToFrontWithTreeOrderBreakingTies) {
    auto addCanvas = [](const std::string& name, GameObject* parent, RenderMode mode, int order) {
        auto* c = GameObject::Create(name, parent)->AddComponent<Canvas>();
        c->renderMode = mode;
        c->sortingOrder = order;
        return c;
    };
    // The group comes before "Late" in the tree, but its canvases are made after it.
    GameObject* group = GameObject::Create("Group");
    Canvas* late = addCanvas("Late", nullptr, RenderMode::ScreenSpaceOverlay, 0);
    Canvas* world = addCanvas("World", group, RenderMode::WorldSpace, 5);
    Canvas* front = addCanvas("Front", group, RenderMode::ScreenSpaceOverlay, 0);
    Canvas* top = addCanvas("Top", group, RenderMode::ScreenSpaceOverlay, 2);
    addCanvas("Hidden", group, RenderMode::ScreenSpaceOverlay, 1)->gameObject().SetActive(false);
    // A canvas inside another is drawn with it, not as a root.
    addCanvas("Nested", &top->gameObject(), RenderMode::ScreenSpaceOverlay, 9);
    const std::vector<Canvas*> expected = {world, canvas, front, late, top};
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), expected);
    // The canvas leaves the list once a frame has carried out the destruction; the others keep
    // their order.
    late->gameObject().Destroy();
    app.Frame();
    const std::vector<Canvas*> after = {world, canvas, front, top};
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), after);
}
