/*
 * Checks how layout groups place and size the children of a container, and how a container grows
 * to fit them. Most tests build a small tree under the fixture's canvas, set the group's fields,
 * run a frame so that the layout happens, and read the rectangles back. The tables of cases give
 * positions relative to the container's top-left corner, so they do not depend on where it lies on
 * the screen. The last test loads a scene instead, to show that the layout is done before
 * components wake.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class LayoutTest : public UiFixture {};

// One grid set-up and where its first four children must land. The y values are negative because y
// grows upwards and the cells lie below the container's top edge.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Corner corner;
    // top-left corners of children 0..3, relative to the container's top-left
    std::vector<Vec2> topLefts;
};

TEST_F(LayoutTest, GridPlacesCellsFromTheStartCorner) {
    using G = GridLayoutGroup;
    // Cells of 100 x 50 with gaps of 10 step by 110 across and 60 down, starting at the padding of
    // 10. The flexible grid has 350 - 20 = 330 units of width: three cells need 320 and a fourth
    // would need 430, so child 3 wraps to (10, -70). From the upper right, the two columns still
    // occupy x 10 to 220; just the filling order is mirrored, so child 0 starts at 120.
    const GridCase cases[] = {
        {"flexible rows of three",
         G::Constraint::Flexible,
         0,
         G::Axis::Horizontal,
         G::Corner::UpperLeft,
         {{10, -10}, {120, -10}, {230, -10}, {10, -70}}},
        {"one column",
         G::Constraint::FixedColumnCount,
         1,
         G::Axis::Horizontal,
         G::Corner::UpperLeft,
         {{10, -10}, {10, -70}, {10, -130}, {10, -190}}},
        {"columns first",
         G::Constraint::FixedRowCount,
         2,
         G::Axis::Vertical,
         G::Corner::UpperLeft,
         {{10, -10}, {10, -70}, {120, -10}, {120, -70}}},
        {"from the upper right",
         G::Constraint::FixedColumnCount,
         2,
         G::Axis::Horizontal,
         G::Corner::UpperRight,
         {{120, -10}, {10, -10}, {120, -70}, {10, -70}}},
    };
    for (const GridCase& c : cases) {
        GameObject* grid = AddRect(canvasObject, c.name, {0, 0}, {350, 400});  // top-left at (365, 1160)
        auto* layout = grid->AddComponent<GridLayoutGroup>();
        layout->cellSize = {100, 50};
        layout->spacing = {10, 10};
        layout->padding = {10, 10, 10, 10};
        layout->constraint = c.constraint;
        layout->constraintCount = c.count;
        layout->startAxis = c.axis;
        layout->startCorner = c.corner;
        for (int i = 0; i < 4; ++i)
            GameObject::Create("Card", grid);
        app.Frame();
        for (std::size_t i = 0; i < 4; ++i) {
            // World corners come as bottom-left, top-left, top-right, bottom-right, so index 1 is
            // the top-left and 2 minus 1 gives the width.
            const auto corners = grid->child(i)->rectTransform().GetWorldCorners();
            EXPECT_NEAR(corners[1].x - 365, c.topLefts[i].x, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(corners[1].y - 1160, c.topLefts[i].y, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(corners[2].x - corners[1].x, 100, 1e-3f);
        }
        // The next grid is laid over the same spot, so this one is switched off first.
        grid->SetActive(false);
    }
}

TEST_F(LayoutTest, ContentGrowsWithItsCardsAndTheCellSizeSetEachFrame) {
    GameObject* container = AddRect(canvasObject, "Container", {0, 0}, {800, 10});
    // With the pivot on the top edge, the container keeps its top in place and grows downwards.
    container->rectTransform().pivot = {0.5f, 1};
    auto* layout = container->AddComponent<GridLayoutGroup>();
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 1;
    layout->spacing = {0, 20};
    auto* fitter = container->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        GameObject::Create("Card", container);
    GameObject::Create("Hidden", container)->SetActive(false);
    // Taken from the current width, 800 - 20 = 780. The fitter is set to change the height, so the
    // width stays valid as the source for the cells.
    layout->cellSize = {container->rectTransform().width() - 20, 250};
    app.Frame();
    // Three cards and two gaps make 790. The hidden child takes neither a cell nor a gap; counting
    // it would give 1060.
    EXPECT_FLOAT_EQ(container->rectTransform().height(), 3 * 250 + 2 * 20);
    EXPECT_FLOAT_EQ(container->child(2)->rectTransform().width(), 780);
    // Cards step by 250 + 20 = 270, so the third begins 540 below the top, and its centre lies
    // half a card, 125, further down: -665.
    EXPECT_FLOAT_EQ(container->child(2)->rectTransform().anchoredPosition.y, -(2 * 270) - 125);
}

// A column of three children 100, 50 and 80 tall (widths 200, 300, 400) in a 1000 x 1000 container: each
// child's left and top edges, relative to the container's top-left corner, and its width.
struct ColumnCase {
    const char* name;
    TextAnchor alignment;
    bool controlWidth;
    // Child 1's LayoutElement: preferred height (-1 none) and flexible height.
    float preferred;
    // Zero takes no share of the spare height; a positive value lets the child grow into it.
    float flexible;
    // Here y counts downwards from the top edge, so the values are positive, unlike those of the
    // grid cases.
    std::vector<Vec2> leftTops;
    std::vector<float> widths;
};

// The block is 100 + 50 + 80 plus two gaps of 5. Centred, it starts at 20 + (940 - 240) / 2 = 370,
// and child 0 at 10 + (960 - 200) / 2 = 390 from the left. At the lower right it starts at 960 -
// 240 = 720, and child 0 at 970 - 200 = 770. A preferred height of 10 for child 1 moves child 2 to
// 125 + 10 + 5 = 140. With a flexible child no height is left over, so the lower alignment has no
// effect and the block starts at 20.
TEST_F(LayoutTest, ColumnStacksChildrenWithPaddingSpacingAndAlignment) {
    // Padding left 10, right 30, top 20, bottom 40 (inner 960 x 940); spacing 5. The block is 240 tall.
    const std::vector<ColumnCase> cases{
        {"upper left, stretched",
         TextAnchor::UpperLeft,
         true,
         -1,
         0,
         {{10, 20}, {10, 125}, {10, 180}},
         {960, 960, 960}},
        {"upper left, own widths",
         TextAnchor::UpperLeft,
         false,
         -1,
         0,
         {{10, 20}, {10, 125}, {10, 180}},
         {200, 300, 400}},
        {"middle centre",
         TextAnchor::MiddleCenter,
         false,
         -1,
         0,
         {{390, 370}, {340, 475}, {290, 530}},
         {200, 300, 400}},
        {"lower right",
         TextAnchor::LowerRight,
         false,
         -1,
         0,
         {{770, 720}, {670, 825}, {570, 880}},
         {200, 300, 400}},
        {"preferred height",
         TextAnchor::UpperLeft,
         true,
         10,
         0,
         {{10, 20}, {10, 125}, {10, 140}},
         {960, 960, 960}},
        // The flexible child takes all the room the others leave: 940 - 100 - 80 - 10 = 750.
        {"flexible fills",
         TextAnchor::LowerLeft,
         true,
         -1,
         1,
         {{10, 20}, {10, 125}, {10, 880}},
         {960, 960, 960}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* container = AddRect(canvasObject, "Column", {0, 0}, {1000, 1000});
        auto* column = container->AddComponent<VerticalLayoutGroup>();
        column->padding = {10, 30, 20, 40};
        column->spacing = 5;
        column->childAlignment = c.alignment;
        column->childControlWidth = c.controlWidth;
        const std::vector<Vec2> sizes{{200, 100}, {300, 50}, {400, 80}};
        for (std::size_t i = 0; i < sizes.size(); ++i)
            AddRect(container, "Child", {0, 0}, sizes[i]);
        // A large hidden child: if it counted, the block would be 505 taller and the centred and
        // lower cases would shift.
        AddRect(container, "Hidden", {0, 0}, {500, 500})->SetActive(false);
        // The element is added just where a case asks for one, so the other cases also cover
        // children without a LayoutElement, which keep their own heights.
        if (c.preferred >= 0 || c.flexible > 0) {
            auto* element = container->child(1)->AddComponent<LayoutElement>();
            element->preferredHeight = c.preferred;
            element->flexibleHeight = c.flexible;
        }
        // Twice: a second layout gives the same result (a flexible child does not grow frame by frame).
        for (int pass = 0; pass < 2; ++pass) {
            app.Frame();
            // Subtracting the container's own top-left corner leaves offsets inside it.
            const auto box = container->rectTransform().GetWorldCorners();
            for (std::size_t i = 0; i < c.leftTops.size(); ++i) {
                const auto corners = container->child(i)->rectTransform().GetWorldCorners();
                EXPECT_FLOAT_EQ(corners[1].x - box[1].x, c.leftTops[i].x) << "child " << i;
                EXPECT_FLOAT_EQ(box[1].y - corners[1].y, c.leftTops[i].y) << "child " << i;
                EXPECT_FLOAT_EQ(corners[2].x - corners[1].x, c.widths[i]) << "child " << i;
            }
        }
        // The column is removed and a frame run, so that the next case starts without it.
        container->Destroy();
        app.Frame();
    }
}

TEST_F(LayoutTest, ColumnGrowsWithItsChildrenAndSkipsIgnoredOnes) {
    GameObject* container = AddRect(canvasObject, "Column", {0, 0}, {800, 10});
    container->rectTransform().pivot = {0.5f, 1};
    auto* column = container->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 8, 12};
    column->spacing = 20;
    container->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (float h : {100.0f, 200.0f})
        AddRect(container, "Card", {0, 0}, {10, h});
    GameObject* badge = AddRect(container, "Badge", {33, 44}, {10, 500});
    // The badge keeps its position, and neither its 500 units of height nor a gap for it is added
    // to the column.
    badge->AddComponent<LayoutElement>()->ignoreLayout = true;
    app.Frame();
    EXPECT_FLOAT_EQ(container->rectTransform().height(), 8 + 100 + 20 + 200 + 12);
    EXPECT_EQ(badge->rectTransform().anchoredPosition, Vec2(33, 44));
    // Hiding a card removes its gap as well as its height: 340 becomes 220, not 240. The frame is
    // needed for the column to be measured again.
    container->child(0)->SetActive(false);
    app.Frame();
    EXPECT_FLOAT_EQ(container->rectTransform().height(), 8 + 200 + 12);
}

// Remembers the height of its rectangle when it wakes.
class HeightAtWake : public Component {
public:
    // A height of -1 means that Awake has not run.
    float height = -1;

protected:
    void Awake() override { height = rectTransform().height(); }
};

// The list is created 10 tall and is the flexible child, so it should get 800 of the 1000 units.
// Had it woken before the layout, it would have recorded 10.
TEST_F(LayoutTest, AChildWakesInItsPlaceInTheColumn) {
    HeightAtWake* filler = nullptr;
    // The builder runs when the scene is loaded below, and that is what sets filler. No frame runs
    // between the load and the check, so the load itself must do the layout and wake the
    // component.
    app.engine().RegisterScene("column", [&](GameObject& root) {
        GameObject* canvas = GameObject::Create("Canvas", &root);
        canvas->AddComponent<Canvas>();
        GameObject* container = AddRect(canvas, "Column", {0, 0}, {1000, 1000});
        container->AddComponent<VerticalLayoutGroup>()->spacing = 10;
        AddRect(container, "Field", {0, 0}, {10, 190});
        GameObject* list = AddRect(container, "List", {0, 0}, {10, 10});
        list->AddComponent<LayoutElement>()->flexibleHeight = 1;
        filler = list->AddComponent<HeightAtWake>();
    });
    ASSERT_TRUE(app.engine().LoadSceneNow("column"));
    EXPECT_FLOAT_EQ(filler->height, 1000 - 190 - 10);
}

}  // namespace
