/*
 * Keeps an interactable and a pressed flag and, after the events that can change them, has
 * UpdateTint write the matching colour to the target graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (m_Interactable == interactable)
        return;
    m_Interactable = interactable;
    // Drops a press in progress, so the control does not come back pressed when made interactable
    // again.
    if (!interactable)
        m_Pressed = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && isActiveAndEnabled();
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
    UpdateTint();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    m_Pressed = false;
    UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable())
        return;
    m_Pressed = true;
    UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_Pressed = false;
    UpdateTint();
}

void Selectable::OnPressCancelled() {
    m_Pressed = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    if (!targetGraphic)
        return;
    // Disabled wins over pressed. Only the flag is tested, so a disabled component that is still
    // interactable shows the normal colour.
    if (!m_Interactable) {
        targetGraphic->stateTint = colors.disabledColor;
    } else if (m_Pressed) {
        targetGraphic->stateTint = colors.pressedColor;
    } else {
        targetGraphic->stateTint = colors.normalColor;
    }
}

}  // namespace engine
