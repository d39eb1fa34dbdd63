/*
 * Keeps a chosen index within a list of options, mirrors it in a caption, and builds the open list
 * from scratch each time it is shown. The list is created under the root canvas rather than under
 * the dropdown, so the two can be destroyed in either order; a shared slot holding the list's
 * pointer is how each side learns about the other. Show fills the slot last, Hide empties it
 * before destroying the list, and a row's click goes through SetValue and then Hide.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Lives on the open list: tells the dropdown when the list goes away, whoever destroys it.
class DropdownList final : public Component {
public:
    explicit DropdownList(std::shared_ptr<GameObject*> slot) : m_Slot(std::move(slot)) {}
    ~DropdownList() override {
        // The slot is cleared only if it still names this list. After Hide it is already null, and
        // it may by then name a newer list that must stay registered.
        if (*m_Slot == &gameObject())
            *m_Slot = nullptr;
    }

private:
    // Shared ownership keeps the slot itself alive, so the destructor can read it even after the
    // dropdown has gone.
    std::shared_ptr<GameObject*> m_Slot;
};

// Rows shorter than this are hard to hit with a finger (in canvas units of the 1080-wide reference).
constexpr float kMinimumRowHeight = 40;
}  // namespace

void Dropdown::SetValueWithoutNotify(int value) {
    const int last = static_cast<int>(options.size()) - 1;
    // With no options the upper bound is still 0, so the value becomes 0 and the clamp's range
    // stays valid. With three options, 7 becomes 2 and -1 becomes 0.
    m_Value = std::clamp(value, 0, std::max(0, last));
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    // Compares values after clamping: with three options and 2 chosen, SetValue(9) lands on 2
    // again and notifies nobody.
    const int before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before)
        onValueChanged.Invoke(m_Value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& newOptions) {
    options.insert(options.end(), newOptions.begin(), newOptions.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText)
        return;
    // The options are public and may have been shortened directly, so the index is checked again
    // here; an index past the end shows an empty caption.
    const bool valid = m_Value >= 0 && static_cast<std::size_t>(m_Value) < options.size();
    captionText->SetText(valid ? options[static_cast<std::size_t>(m_Value)].text : std::string());
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty() || !IsInteractable())
        return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) {
        LogWarning("Dropdown " + gameObject().Path() + " is not on a canvas; its list cannot open");
        return;
    }
    Canvas* root = canvas->rootCanvas();
    RectTransform& rootTransform = root->rectTransform();

    // The dropdown's rectangle in the canvas's units.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    // Takes the minimum and maximum over the corners, so the bounds hold whatever order the
    // corners come in, also for a turned dropdown.
    for (const Vec3& corner : rectTransform().GetWorldCorners()) {
        const Vec3 p = rootTransform.InverseTransformPoint(corner);
        x0 = first ? p.x : std::min(x0, p.x);
        y0 = first ? p.y : std::min(y0, p.y);
        x1 = first ? p.x : std::max(x1, p.x);
        y1 = first ? p.y : std::max(y1, p.y);
        first = false;
    }
    const float rowHeight = std::max(itemHeight > 0 ? itemHeight : y1 - y0, kMinimumRowHeight);
    const float fontSize =
        itemFontSize > 0 ? itemFontSize : (captionText ? captionText->fontSize : rowHeight * 0.5f);
    const float width = x1 - x0;
    const float total = rowHeight * static_cast<float>(options.size());

    // Under the dropdown; above it when there is no room below; else as low as it fits.
    const Rect area = rootTransform.rect();
    // Example with an area from -960 to 960, a dropdown from -700 to -600 and five rows of 100:
    // below, the list would reach -1200, so its top goes to -600 + 500 = -100 and its bottom rests
    // on the dropdown's top. If neither side has room the list stands on the area's lower edge,
    // and one taller than the area starts at the upper edge and runs out at the bottom.
    float top = y0;
    if (top - total < area.yMin())
        top = y1 + total <= area.yMax() ? y1 + total : std::min(area.yMax(), area.yMin() + total);

    Engine* engine = Engine::Current();
    // The early returns all come before this point, so BeginBuild is matched by the EndBuild at
    // the end.
    if (engine)
        engine->BeginBuild();
    GameObject* list = GameObject::Create("Dropdown List", &root->gameObject());
    RectTransform& listTransform = list->rectTransform();
    listTransform.anchorMin = {0, 0};
    listTransform.anchorMax = {1, 1};
    listTransform.sizeDelta = {0, 0};
    list->AddComponent<DropdownList>(m_ListSlot);
    // Everything under the list is out of reach while it is open; a tap beside it closes it.
    list->AddComponent<ModalBlocker>()->onClick.AddListener(*this, [this] { Hide(); });

    GameObject* panel = GameObject::Create("Panel", list);
    RectTransform& panelTransform = panel->rectTransform();
    // The pivot is the upper left corner, so placing the panel at (x0, top) lets it extend right
    // and down from there.
    panelTransform.pivot = {0, 1};
    panelTransform.sizeDelta = {width, total};
    panelTransform.SetPosition(rootTransform.TransformPoint({x0, top, 0}));
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->color = listColor;
    panelImage->cornerRadius = listCornerRadius;

    for (std::size_t i = 0; i < options.size(); ++i) {
        const int index = static_cast<int>(i);
        GameObject* item = GameObject::Create("Item " + std::to_string(i), panel);
        RectTransform& itemTransform = item->rectTransform();
        itemTransform.anchorMin = itemTransform.anchorMax = {0, 1};
        itemTransform.pivot = {0, 1};
        itemTransform.sizeDelta = {width, rowHeight};
        itemTransform.anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
        auto* itemImage = item->AddComponent<Image>();
        itemImage->color = index == m_Value ? selectedItemColor : listColor;
        itemImage->cornerRadius = listCornerRadius;
        // The index is captured by value, as each row needs its own. SetValue runs first, so
        // listeners of onValueChanged are called while the list is still open.
        item->AddComponent<Button>()->onClick.AddListener(*this, [this, index] {
            SetValue(index);
            Hide();
        });

        GameObject* label = GameObject::Create("Item Label", item);
        RectTransform& labelTransform = label->rectTransform();
        labelTransform.anchorMin = {0, 0};
        labelTransform.anchorMax = {1, 1};
        labelTransform.sizeDelta = {-2 * itemLabelInset, 0};
        Text* text = label->AddComponent<Text>();
        text->SetText(options[i].text);
        text->fontSize = fontSize;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        text->raycastTarget = false;
    }
    *m_ListSlot = list;
    if (engine)
        engine->EndBuild();
}

void Dropdown::Hide() {
    // The slot is emptied before Destroy, so IsExpanded is false at once, whenever the list object
    // itself goes away.
    if (GameObject* list = *m_ListSlot) {
        *m_ListSlot = nullptr;
        list->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable())
        return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is not a child of the dropdown, so it would stay on screen if it were not closed
    // here.
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace engine
