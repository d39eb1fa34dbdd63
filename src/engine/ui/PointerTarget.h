#pragma once
// What a control implements to receive the primary pointer from the EventSystem. A component derives from
// it next to Component; the event system finds it with GetComponents<PointerTarget>().
//
// A press goes to the nearest press target at or above the topmost raycast hit; it clicks when the pointer
// is released over the same target. Once the pointer moves further than the drag threshold, the nearest
// drag target at or above the hit (preferring one that scrolls along the movement) takes the pointer: the
// press target gets OnPressCancelled and no click follows.

#include "engine/Math.h"

namespace engine {

struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    // Movement since the previous event of this gesture.
    Vec2 delta;
};

class PointerTarget {
public:
    PointerTarget() = default;
    // Tells the event systems to forget this target, so that no event reaches it once destroyed.
    virtual ~PointerTarget();
    PointerTarget(const PointerTarget&) = delete;
    PointerTarget& operator=(const PointerTarget&) = delete;

    // Takes presses (and so clicks). Asked only while the component is active and enabled.
    virtual bool AcceptsPress() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    // A drag took the pointer: the press ends without a click.
    virtual void OnPressCancelled() {}

    // Takes drags. `movement` is the movement since the press.
    virtual bool AcceptsDrag(Vec2 movement) const {
        (void)movement;
        return false;
    }
    // Among several drag targets above the hit, the nearest that prefers the movement wins (a horizontal
    // list inside a vertical page takes horizontal drags); else the nearest that accepts it.
    virtual bool PrefersDrag(Vec2 movement) const { return AcceptsDrag(movement); }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
