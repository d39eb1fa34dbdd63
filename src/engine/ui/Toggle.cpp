/*
 * Keeps one on/off flag and pushes it to the optional graphic and handle; every change ends in
 * Refresh, and listeners run last, so they see the new state already drawn.
 */
#include "engine/ui/Toggle.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    Refresh();
}

void Toggle::SetIsOn(bool on) {
    if (m_IsOn == on) {
        Refresh();
        return;
    }
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(m_IsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!m_IsOn);
}

void Toggle::Start() {
    Refresh();
}

void Toggle::Refresh() {
    if (graphic)
        graphic->SetEnabled(m_IsOn);
    if (handle) {
        const float end = m_IsOn ? 1.0f : 0.0f;
        // Anchors and pivot move together, so the x offset is measured from the chosen end.
        handle->anchorMin.x = handle->anchorMax.x = end;
        handle->pivot.x = end;
        // The same gap from either end.
        handle->anchoredPosition.x = (m_IsOn ? -1.0f : 1.0f) * std::fabs(handle->anchoredPosition.x);
    }
}

}  // namespace engine
