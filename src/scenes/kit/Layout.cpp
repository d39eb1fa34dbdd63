/*
 * Arranges objects by setting their anchors, sizes and layout components. MakeColumn adds the
 * group that stacks the children, and SetHeight, FillRemainingHeight and MakeSpacer tell that
 * group how much height a child wants. The other helpers position through anchors alone and need
 * no column.
 */
#include "scenes/kit/Layout.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/Widgets.h"

namespace scenes::kit {

engine::GameObject* MakeColumn(std::string name, engine::GameObject* parent, float spacing,
                               engine::RectOffset padding) {
    engine::GameObject* column = MakeObject(std::move(name), parent);
    Stretch(*column);
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = padding;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    return column;
}

engine::LayoutElement* SetHeight(engine::GameObject& child, float height) {
    // An element already on the child is reused, so a height set here and a flexible height set by
    // FillRemainingHeight end up on the same component, in whichever order they are called.
    auto* element = child.GetComponent<engine::LayoutElement>();
    if (!element)
        element = child.AddComponent<engine::LayoutElement>();
    element->preferredHeight = height;
    return element;
}

engine::LayoutElement* FillRemainingHeight(engine::GameObject& child) {
    auto* element = child.GetComponent<engine::LayoutElement>();
    if (!element)
        element = child.AddComponent<engine::LayoutElement>();
    element->flexibleHeight = 1;
    return element;
}

engine::GameObject* MakeSpacer(engine::GameObject* column, float height) {
    engine::GameObject* spacer = MakeObject("Spacer", column);
    // The width can be 0 because the column stretches its children across; only the height takes
    // up room.
    spacer->rectTransform().sizeDelta = {0, height};
    return spacer;
}

void PlaceAtEnd(engine::GameObject& control) {
    engine::RectTransform& rt = control.rectTransform();
    // With both anchors in one point, sizeDelta is the control's actual size and is kept as it
    // was. A control that was stretched before holds only a difference there, so give it a size
    // first.
    rt.anchorMin = rt.anchorMax = {1, 0.5f};
    rt.pivot = {1, 0.5f};
    rt.anchoredPosition = {};
}

void PlaceAtStart(engine::GameObject& control) {
    engine::RectTransform& rt = control.rectTransform();
    rt.anchorMin = rt.anchorMax = {0, 0.5f};
    rt.pivot = {0, 0.5f};
    rt.anchoredPosition = {};
}

std::vector<engine::GameObject*> MakeRowOfSlots(std::string name, engine::GameObject* parent, float height,
                                                int count, float gap) {
    engine::GameObject* row = MakeObject(std::move(name), parent);
    row->rectTransform().sizeDelta = {0, height};
    std::vector<engine::GameObject*> slots;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* slot = MakeObject("Slot" + std::to_string(i), row);
        engine::RectTransform& rt = slot->rectTransform();
        // Each slot spans its share of the row, less half the gap on each inner side.
        rt.anchorMin = {static_cast<float>(i) / static_cast<float>(count), 0};
        rt.anchorMax = {static_cast<float>(i + 1) / static_cast<float>(count), 1};
        rt.pivot = {0.5f, 0.5f};
        const float left = i == 0 ? 0 : gap / 2;
        const float right = i == count - 1 ? 0 : gap / 2;
        // Slot 1 of 3 in a row 300 wide with a gap of 12 is anchored from 100 to 200, loses 6 on
        // both sides and spans 106 to 194.
        rt.sizeDelta = {-(left + right), 0};
        rt.anchoredPosition = {(left - right) / 2, 0};
        slots.push_back(slot);
    }
    return slots;
}

}  // namespace scenes::kit
