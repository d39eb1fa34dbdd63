/*
 * Stacks the active children in a column by rebuilding a temporary list of rows on each call, so
 * no layout state survives between passes. Rows decides which children count and their base
 * heights, Needed sums them, and LayoutNow shares out spare room before placing each child.
 * preferredHeight uses the same two helpers but shares out nothing, so a flexible child without a
 * preferred height counts as zero there.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Row {
    GameObject* child;
    float height;
    float flexible;
};

std::vector<Row> Rows(const GameObject& object) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        if (!child->activeSelf() || child->IsBeingDestroyed())
            continue;
        float height = child->rectTransform().rect().height;
        float flexible = 0;
        if (const LayoutElement* element = child->GetComponent<LayoutElement>();
            element && element->enabled()) {
            if (element->ignoreLayout)
                continue;
            // A negative flexible height counts as zero, so it cannot take room from the other
            // rows.
            flexible = std::max(0.0f, element->flexibleHeight);
            // A flexible child without a preferred height is only what is left over (its own height
            // is last frame's share).
            if (element->preferredHeight >= 0)
                height = element->preferredHeight;
            else if (flexible > 0)
                height = 0;
        }
        rows.push_back({child, height, flexible});
    }
    return rows;
}

float Needed(const std::vector<Row>& rows, float spacing) {
    float total = 0;
    for (const Row& row : rows)
        total += row.height;
    // Three rows with spacing 10 add 20; the minimum of 1 keeps the unsigned subtraction from
    // wrapping when there are no rows.
    return total + spacing * static_cast<float>(std::max<std::size_t>(rows.size(), 1) - 1);
}

}  // namespace

void VerticalLayoutGroup::LayoutNow() {
    std::vector<Row> rows = Rows(gameObject());
    if (rows.empty())
        return;
    const Rect r = rectTransform().rect();
    const float inner = r.height - padding.top - padding.bottom;
    const float width = r.width - padding.left - padding.right;
    float needed = Needed(rows, spacing);
    float flexibleTotal = 0;
    for (const Row& row : rows)
        flexibleTotal += row.flexible;
    // Spare room is split by weight: with 100 left over, weights 1 and 3 gain 25 and 75. The
    // column then fills the inner height exactly, leaving the alignment nothing to shift.
    if (flexibleTotal > 0 && inner > needed) {
        const float room = inner - needed;
        for (Row& row : rows)
            row.height += room * row.flexible / flexibleTotal;
        needed = inner;
    }
    // A column taller than the inner height makes the difference negative, so any fraction below 1
    // starts it above the top padding.
    float y = padding.top + (inner - needed) * (1 - VerticalFraction(childAlignment));
    const float across = HorizontalFraction(childAlignment);
    for (const Row& row : rows) {
        RectTransform& t = row.child->rectTransform();
        const float childWidth = childControlWidth ? width : t.rect().width;
        t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                        padding.left + (width - childWidth) * across, childWidth);
        t.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, y, row.height);
        y += row.height + spacing;
    }
}

float VerticalLayoutGroup::preferredHeight() const {
    const std::vector<Row> rows = Rows(gameObject());
    if (rows.empty())
        return padding.top + padding.bottom;
    return padding.top + padding.bottom + Needed(rows, spacing);
}

}  // namespace engine
