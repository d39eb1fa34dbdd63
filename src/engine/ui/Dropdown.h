#pragma once
// A choice among options. A tap opens a list of the options over the screen, one finger-sized row each,
// under the dropdown (above it when there is no room below); tapping a row picks it, tapping outside the
// list closes it. The caption label shows the chosen option.
//
// Setting the value (by a tap or by code) clamps it to the options and notifies onValueChanged when it
// changes; SetValueWithoutNotify does not notify.

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    // The label showing the chosen option's text (may be null).
    Text* captionText = nullptr;
    Event<int> onValueChanged;

    // Look of the open list (rows "Panel/Item 0"...). Zero sizes follow the dropdown: the row height is the
    // dropdown's height, the font size the caption's.
    float itemHeight = 0;
    float itemFontSize = 0;
    Color listColor = Color::White();
    Color itemTextColor = Color(0.196f, 0.196f, 0.196f, 1);
    Color selectedItemColor = Color::FromRGBA8(200, 230, 255);
    // Corner radius of the open list and of its rows; the inset of a row's text from its left edge.
    float listCornerRadius = 0;
    float itemLabelInset = 10;

    int value() const { return m_Value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& newOptions);
    void ClearOptions();
    // Shows the chosen option in the caption (after options were changed directly).
    void RefreshShownValue();

    // Opens or closes the list of options.
    void Show();
    void Hide();
    bool IsExpanded() const { return *m_ListSlot != nullptr; }
    // The open list's root object ("Dropdown List"), or null. Its rows are named "Item 0", "Item 1"...
    GameObject* listObject() const { return *m_ListSlot; }

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int m_Value = 0;
    // The open list; shared with the list, which clears it if it is destroyed by someone else.
    std::shared_ptr<GameObject*> m_ListSlot = std::make_shared<GameObject*>(nullptr);
};

}  // namespace engine
