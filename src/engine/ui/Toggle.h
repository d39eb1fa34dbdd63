#pragma once
// An on/off switch: a tap flips it. While on, `graphic` (the filled track) is shown and `handle` sits at
// the right end of the toggle; while off, the graphic is hidden and the handle sits at the left end.
//
// Setting the state (by a tap or by code) notifies onValueChanged when it changes; SetIsOnWithoutNotify
// does not notify.

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Toggle : public Selectable {
public:
    // Shown while on (may be null).
    Graphic* graphic = nullptr;
    // Slides between the ends (may be null): its anchors and pivot go to the end, its size and its gap from
    // the end (the size of its x offset) are kept.
    RectTransform* handle = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Start() override;

private:
    void Refresh();

    bool m_IsOn = false;
};

}  // namespace engine
