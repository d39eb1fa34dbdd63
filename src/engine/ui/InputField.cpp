#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {

namespace {
InputField* gFocused = nullptr;
}

InputField::~InputField() {
    if (gFocused == this)
        gFocused = nullptr;
}

InputField* InputField::focused() {
    return gFocused;
}

bool InputField::Assign(std::string_view text) {
    if (m_Text == text)
        return false;
    m_Text = std::string(text);
    RefreshDisplay();
    return true;
}

void InputField::RefreshDisplay() {
    if (textComponent)
        textComponent->SetText(m_Text);
}

void InputField::SetText(std::string_view text) {
    if (Assign(text))
        onValueChanged.Invoke(m_Text);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(text);
}

void InputField::ActivateInputField() {
    gFocused = this;
}

void InputField::DeactivateInputField() {
    if (gFocused == this)
        gFocused = nullptr;
}

void InputField::ProcessKeyboard(std::string_view, int, bool) {}
void InputField::OnPointerClick(const PointerEventData&) {}
void InputField::Start() {
    RefreshDisplay();
}
void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}
void InputField::OnDestroy() {
    DeactivateInputField();
}

}  // namespace engine
