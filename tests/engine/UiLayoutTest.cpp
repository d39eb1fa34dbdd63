#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class LayoutTest : public UiFixture {};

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
            const auto corners = grid->child(i)->rectTransform().GetWorldCorners();
            EXPECT_NEAR(corners[1].x - 365, c.topLefts[i].x, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(corners[1].y - 1160, c.topLefts[i].y, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(corners[2].x - corners[1].x, 100, 1e-3f);
        }
        grid->SetActive(false);
    }
}

TEST_F(LayoutTest, ContentGrowsWithItsCardsAndTheCellSizeSetEachFrame) {
    GameObject* container = AddRect(canvasObject, "Container", {0, 0}, {800, 10});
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
    layout->cellSize = {container->rectTransform().width() - 20, 250};
    app.Frame();
    EXPECT_FLOAT_EQ(container->rectTransform().height(), 3 * 250 + 2 * 20);
    EXPECT_FLOAT_EQ(container->child(2)->rectTransform().width(), 780);
    EXPECT_FLOAT_EQ(container->child(2)->rectTransform().anchoredPosition.y, -(2 * 270) - 125);
}

}  // namespace
