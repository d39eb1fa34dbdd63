#pragma once
// Routes the primary pointer to the UI, once a frame before the components' updates, and the keyboard to
// the focused input field. Put one on an object of each scene (or a persistent one); the first enabled
// event system is the one in force.
//
// Hit testing follows draw order (see Canvas): the topmost raycast target (a Graphic with raycastTarget,
// inside its rectangle and its masks) or modal blocker under the pointer is the hit. Then:
//  - pointer down: the press goes to the nearest press target at or above the hit (OnPointerDown);
//  - pointer up: OnPointerUp, and OnPointerClick if the pointer is still over the same target;
//  - moving further than dragThreshold pixels from the press: the nearest drag target above the hit takes
//    the gesture (OnBeginDrag, OnDrag each frame it moves, OnEndDrag on release); the press is cancelled and
//    does not click. Without a drag target the press stays and may still click.
// The raw pointer stays readable by game code through Input whatever the UI does with it.

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class EventSystem : public Component, public FrameSystem {
public:
    // Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 10;

    // The event system in force, or null.
    static EventSystem* current();

    // The topmost raycast target or blocker under a screen point, or null.
    GameObject* RaycastTopmost(Vec2 screenPoint) const;
    // Whether the pointer is over a raycast target of the UI.
    bool IsPointerOverGameObject() const;

    PointerTarget* pressTarget() const { return m_Press; }
    PointerTarget* dragTarget() const { return m_Dragging ? m_Drag : nullptr; }
    bool isDragging() const { return m_Dragging; }

    void BeforeUpdate() override;

    // Called when a target is destroyed: no event reaches it afterwards.
    static void ForgetTarget(PointerTarget* target);

    ~EventSystem() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PointerPressed(Vec2 position);
    void PointerMoved(Vec2 position);
    void PointerReleased(Vec2 position);
    void CancelGesture();
    void Forget(PointerTarget* target);
    // The nearest press target at or above `hit`.
    static PointerTarget* PressTargetAt(GameObject* hit);
    static std::vector<PointerTarget*> DragTargetsAt(GameObject* hit);
    static bool IsLive(PointerTarget* target);

    bool m_Registered = false;
    bool m_Down = false;
    bool m_Dragging = false;
    bool m_HadPressTarget = false;
    Vec2 m_PressPosition;
    Vec2 m_LastPosition;
    PointerTarget* m_Press = nullptr;
    PointerTarget* m_Drag = nullptr;
    std::vector<PointerTarget*> m_DragCandidates;
};

}  // namespace engine
