#pragma once
// A single-line text field. A tap gives it the focus; while focused it takes the text typed on the
// keyboard (the backend opens the on-screen keyboard while InputField::focused() is set). Backspace removes
// the last character; enter submits (onSubmit, onEndEdit) and keeps the focus.
//
// onValueChanged fires on every change of the text, typed or set by code (SetText), once per change; a
// listener may set the text again, which notifies again. The text never exceeds characterLimit characters
// (code points) when the limit is above 0. Typed control characters are dropped.
//
// A text wider than its label is shown by its end, as typing sees it: the label is aligned to its right
// while the text overflows, and to its own alignment otherwise (a mask on the field clips the start).
//
// Focus: at most one field has it. A tap on another field moves it; a tap on nothing the pointer can press
// (empty space) removes it; a tap on a button keeps it, so that tapping a suggestion does not close the
// keyboard. Deactivating or destroying the field removes it.

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    // The label that shows the text, and the label shown instead while the text is empty.
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    // Maximum number of characters; 0 for no limit.
    int characterLimit = 0;
    // While the field has the focus: the caret after the text (no caret when its width is 0), and the
    // colour of the text an input method is still composing, shown after the typed text.
    float caretWidth = 0;
    Color caretColor = Color::Black();
    Color compositionColor = Color::FromRGBA8(119, 110, 101);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;
    // The focus was lost or enter was pressed.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused() == this; }
    // Gives the field the focus (and so the keyboard).
    void ActivateInputField();
    void DeactivateInputField();
    // Same as ActivateInputField: selecting a field is giving it the focus.
    void Select() { ActivateInputField(); }

    // The field that has the focus, or null.
    static InputField* focused();

    // Keyboard input of one frame, in order: backspaces, then typed text, then enter.
    void ProcessKeyboard(std::string_view typed, int backspaces, bool submit);

    void OnPointerClick(const PointerEventData& e) override;

    InputField() : Selectable(ComponentKind::InputField) {}
    ~InputField() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Applies the limit and shows the text; true when it changed.
    bool Assign(std::string_view text);
    void RefreshDisplay();

    std::string m_Text;
    // While the text overflows, the label is aligned to the right and its own alignment kept here.
    bool m_ShowingEnd = false;
    TextAnchor m_TextAlignment = TextAnchor::MiddleLeft;
};

}  // namespace engine
