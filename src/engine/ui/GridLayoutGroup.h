#pragma once
// Lays out the active children of its object in a grid of equal cells, each child anchored to the top-left
// of the rectangle and sized to the cell. The layout is applied in LateUpdate (after the frame's Updates
// changed cell sizes or children) and by LayoutNow().

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayoutGroup : public Component {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    RectOffset padding;
    Corner startCorner = Corner::UpperLeft;
    // The direction in which cells fill first.
    Axis startAxis = Axis::Horizontal;
    // Where the block of cells sits when it is smaller than the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void LayoutNow();
    // The size the grid needs for its active children (padding included).
    float preferredWidth() const;
    float preferredHeight() const;

protected:
    void LateUpdate() override { LayoutNow(); }

private:
    // Columns and rows for the active children.
    void GridShape(int count, int& columns, int& rows) const;
};

}  // namespace engine
