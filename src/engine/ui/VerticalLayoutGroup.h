#pragma once
// Lays out the active children of its object in a column from the top down: padding inside the
// rectangle, spacing between children, each child anchored to the top-left. Heights are the children's own
// (or what a LayoutElement on the child asks, see LayoutElement.h); with childControlWidth the children are
// stretched to the width inside the padding, otherwise they keep their width and are placed across by the
// alignment. When the column is shorter than the rectangle, the alignment places it (upper, middle, lower).
// Applied when it wakes (before its children wake, so that a child reading its own size then, like a
// word list, reads its place in the column), in LateUpdate (after the frame's Updates changed sizes or
// children) and by LayoutNow().

#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class VerticalLayoutGroup : public Component {
public:
    float spacing = 0;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;

    void LayoutNow();
    // The height the column needs for its active children (padding included, flexible children at their
    // own height).
    float preferredHeight() const;

protected:
    void Awake() override { LayoutNow(); }
    void LateUpdate() override { LayoutNow(); }
};

}  // namespace engine
