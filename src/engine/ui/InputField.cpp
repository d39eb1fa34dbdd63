/*
 * Keeps the one focused field in a file-wide pointer and turns a frame's keyboard input into edits
 * of its text. Every change of the text goes through Assign, which applies the limit, ignores
 * unchanged text and refreshes the labels; SetText adds the notification. Losing the focus through
 * DeactivateInputField fires onEndEdit, while destruction clears the pointer silently.
 */
#include "engine/ui/InputField.h"

#include "engine/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
InputField* gFocused = nullptr;

// The text cut to `limit` code points (no cut when limit <= 0).
std::string_view Limit(std::string_view text, int limit) {
    return limit <= 0 ? text : utf8::Cut(text, static_cast<std::size_t>(limit));
}

// The same vertical place, at the right.
TextAnchor RightOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return TextAnchor::UpperRight;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return TextAnchor::LowerRight;
        default:
            return TextAnchor::MiddleRight;
    }
}

// Counts code points, not bytes, so a multi-byte character goes as a whole. With 3 characters and
// a count of 2, one is kept; a count above the length keeps none instead of wrapping the unsigned
// subtraction.
void RemoveLastCodePoints(std::string& text, int count) {
    if (count <= 0)
        return;
    const std::size_t length = utf8::Count(text);
    const std::size_t keep =
        length > static_cast<std::size_t>(count) ? length - static_cast<std::size_t>(count) : 0;
    text.resize(utf8::Cut(text, keep).size());
}
}  // namespace

InputField::~InputField() {
    if (gFocused == this)
        gFocused = nullptr;
}

InputField* InputField::focused() {
    return gFocused;
}

bool InputField::Assign(std::string_view text) {
    const std::string_view limited = Limit(text, characterLimit);
    // Stopping here for equal text is what keeps onValueChanged from firing without a change, for
    // instance when typing past the limit.
    if (m_Text == limited)
        return false;
    m_Text = std::string(limited);
    RefreshDisplay();
    return true;
}

void InputField::RefreshDisplay() {
    if (textComponent) {
        // Typed text is shown as typed: "<b>" is three characters, not a tag.
        textComponent->richText = false;
        textComponent->SetText(m_Text);
        const bool overflows =
            !m_Text.empty() && textComponent->preferredWidth() > textComponent->rectTransform().rect().width;
        // The label's own alignment is saved only on the step into overflow. Saving it on a later
        // refresh would store the right alignment as the label's own.
        if (overflows && !m_ShowingEnd) {
            m_TextAlignment = textComponent->alignment;
            textComponent->alignment = RightOf(m_TextAlignment);
        } else if (!overflows && m_ShowingEnd) {
            textComponent->alignment = m_TextAlignment;
        }
        m_ShowingEnd = overflows;
    }
    if (placeholder)
        placeholder->SetEnabled(m_Text.empty());
}

void InputField::SetText(std::string_view text) {
    if (Assign(text))
        onValueChanged.Invoke(m_Text);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(text);
}

void InputField::ActivateInputField() {
    if (gFocused == this)
        return;
    if (InputField* previous = gFocused)
        previous->DeactivateInputField();
    gFocused = this;
}

void InputField::DeactivateInputField() {
    if (gFocused != this)
        return;
    // Cleared before the event, so a listener already sees the field unfocused and a nested call
    // returns early.
    gFocused = nullptr;
    onEndEdit.Invoke(m_Text);
}

void InputField::ProcessKeyboard(std::string_view typed, int backspaces, bool submit) {
    if (!isFocused())
        return;
    std::string edited = m_Text;
    RemoveLastCodePoints(edited, backspaces);
    for (char c : typed) {
        // A single line: control characters (line feeds, tabs) are dropped.
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, which keeps multi-byte UTF-8 characters intact.
        if (u >= 0x20 && u != 0x7F)
            edited += c;
    }
    SetText(edited);
    // Focus is tested again because an onValueChanged listener may have taken it away.
    if (submit && isFocused()) {
        onSubmit.Invoke(m_Text);
        onEndEdit.Invoke(m_Text);
    }
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        ActivateInputField();
}

void InputField::Start() {
    RefreshDisplay();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnDestroy() {
    if (gFocused == this)
        gFocused = nullptr;
}

}  // namespace engine
