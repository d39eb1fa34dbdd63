/*
 * Places children in equal cells. GridShape turns the number of children into columns and rows;
 * LayoutNow positions the children with that shape, and the preferred sizes measure the same
 * shape, so both must count the same children. In flexible mode the shape depends on the
 * rectangle's current size, so a resize can change it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<GameObject*> LaidOutChildren(const GameObject& object) {
    std::vector<GameObject*> children;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        // Inactive and dying children take no cell, so the ones after them move up.
        if (child->activeSelf() && !child->IsBeingDestroyed())
            children.push_back(child);
    }
    return children;
}

int CellsAlong(float room, float cell, float spacing) {
    if (cell + spacing <= 0)
        return 1;
    // A small tolerance so that an exact fit is not lost to rounding.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 1e-3f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    const Rect r = rectTransform().rect();
    // At least 1, so that the upper bounds of the clamps below never fall under their lower bound.
    const int n = std::max(1, count);
    int x = 1, y = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            x = std::max(1, constraintCount);
            // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
            y = (n + x - 1) / x;
            break;
        case Constraint::FixedRowCount:
            y = std::max(1, constraintCount);
            x = (n + y - 1) / y;
            break;
        case Constraint::Flexible:
            if (startAxis == Axis::Horizontal) {
                x = CellsAlong(r.width - padding.left - padding.right, cellSize.x, spacing.x);
                y = (n + x - 1) / x;
            } else {
                y = CellsAlong(r.height - padding.top - padding.bottom, cellSize.y, spacing.y);
                x = (n + y - 1) / y;
            }
            break;
    }
    // Only as many cells along the first axis as there are children.
    if (startAxis == Axis::Horizontal) {
        // The fixed count may shrink here. Six children with a fixed row count of 4, filled along
        // rows, give 2 columns, and those need only 3 rows.
        columns = std::clamp(x, 1, n);
        rows = std::clamp(y, 1, (n + columns - 1) / columns);
    } else {
        rows = std::clamp(y, 1, n);
        columns = std::clamp(x, 1, (n + rows - 1) / rows);
    }
}

void GridLayoutGroup::LayoutNow() {
    const std::vector<GameObject*> children = LaidOutChildren(gameObject());
    if (children.empty())
        return;
    int columns = 1, rows = 1;
    GridShape(static_cast<int>(children.size()), columns, rows);
    const Rect r = rectTransform().rect();
    const float needX =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float needY = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // The room left over is shared out by the alignment: 40 spare units at a fraction of 0.5 start
    // the grid 20 past the padding. When the grid is larger than the room the spare is negative,
    // and the cells may start before the padding.
    const float startX =
        padding.left + (r.width - padding.left - padding.right - needX) * HorizontalFraction(childAlignment);
    const float startY = padding.top + (r.height - padding.top - padding.bottom - needY) *
                                           (1 - VerticalFraction(childAlignment));
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int k = static_cast<int>(i);
        // Child 4 with 3 columns lands in column 1 of row 1 when rows fill first; with 2 rows and
        // columns filling first it lands in column 2 of row 0.
        int cx = startAxis == Axis::Horizontal ? k % columns : k / rows;
        int cy = startAxis == Axis::Horizontal ? k / columns : k % rows;
        if (fromRight)
            cx = columns - 1 - cx;
        // Rows are counted from the top, so starting at a lower corner mirrors the index: of 3
        // rows, 0 becomes 2.
        if (fromBottom)
            cy = rows - 1 - cy;
        RectTransform& t = children[i]->rectTransform();
        t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                        startX + static_cast<float>(cx) * (cellSize.x + spacing.x),
                                        cellSize.x);
        t.SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Top, startY + static_cast<float>(cy) * (cellSize.y + spacing.y), cellSize.y);
    }
}

float GridLayoutGroup::preferredWidth() const {
    const int n = static_cast<int>(LaidOutChildren(gameObject()).size());
    int columns = 1, rows = 1;
    GridShape(n, columns, rows);
    // GridShape counts an empty grid as one cell; zero columns here leave just the padding.
    if (n == 0)
        columns = 0;
    return padding.left + padding.right + static_cast<float>(columns) * cellSize.x +
           static_cast<float>(std::max(0, columns - 1)) * spacing.x;
}

float GridLayoutGroup::preferredHeight() const {
    const int n = static_cast<int>(LaidOutChildren(gameObject()).size());
    int columns = 1, rows = 1;
    GridShape(n, columns, rows);
    if (n == 0)
        rows = 0;
    // Example: 3 rows of 100 with spacing of 10 and no padding are 300 + 2 * 10 = 320 high.
    return padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
           static_cast<float>(std::max(0, rows - 1)) * spacing.y;
}

}  // namespace engine
