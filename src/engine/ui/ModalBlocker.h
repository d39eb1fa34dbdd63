#pragma once
// Makes its object modal: while it is active, the pointer reaches nothing drawn before it (beneath it),
// anywhere on the screen. What is drawn after it (its children, later siblings) still gets the pointer.
// Put it on a dialog's panel. A press and release on the blocker itself (outside any control of the
// dialog) fires onClick, which a pop-up list uses to close.

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class ModalBlocker : public Component, public PointerTarget {
public:
    Event<> onClick;

    bool AcceptsPress() const override { return true; }
    void OnPointerClick(const PointerEventData&) override { onClick.Invoke(); }
};

}  // namespace engine
