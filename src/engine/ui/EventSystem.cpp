/*
 * Turns the pointer's state into one gesture at a time. A press finds the topmost hit, then walks
 * up the parents to choose a press target and to collect the possible drag targets; movement past
 * the threshold hands the gesture from the press to one of those; the release ends the drag or
 * clicks. Handlers may destroy or disable targets in the middle of this, so the stored pointers
 * are tested with IsLive, and ForgetTarget must be called for a target that is destroyed. Hit
 * testing computes placements on its way down the tree.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Holds the enabled systems in the order they were enabled, which is the order current() searches.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The point of an object's rectangle under the screen point, from the object's world matrix; false when
// the object's plane cannot be reached or its scale is zero. Placement only turns about z, so the xy part
// of the matrix is a 2D affine map.
bool LocalPointOf(const Canvas& canvas, const Matrix4x4& world, Vec2 screenPoint, Vec2& local) {
    Vec3 onPlane;
    if (!canvas.ScreenToWorldPointAtZ(screenPoint, world.m[2][3], onPlane))
        return false;
    const float a = world.m[0][0], b = world.m[0][1], c = world.m[1][0], d = world.m[1][1];
    // The determinant of the 2D part, needed to invert it. With a uniform scale of 2 it is 4, and
    // a point 10 world units right of the origin gives a local x of 2 * 10 / 4 = 5.
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f)
        return false;
    const float dx = onPlane.x - world.m[0][3];
    const float dy = onPlane.y - world.m[1][3];
    local = {(d * dx - b * dy) / det, (a * dy - c * dx) / det};
    return true;
}

bool Inside(const Rect& r, Vec2 p) {
    // A small tolerance: points on an edge count as inside despite rounding.
    const float eps = 1e-4f * (1 + std::fabs(r.width) + std::fabs(r.height));
    return p.x >= r.xMin() - eps && p.x <= r.xMax() + eps && p.y >= r.yMin() - eps && p.y <= r.yMax() + eps;
}

// What lies under the point in one canvas, in draw order (a parent before its children, siblings in
// order; active only), found in one pass down the tree. `clipped` marks objects cut away by a mask above:
// their graphics cannot be hit (blockers still can).
struct Candidate {
    GameObject* object;
    bool clipped;
    bool hit;  // the point is inside the object's rectangle
};

// Each call hands its world matrix and rectangle to its children, so no object's chain of parents
// is walked twice. `clipped` is passed by value: a mask that misses the point affects its own
// descendants and not its siblings. Clipped branches are still visited, because a blocker inside
// them counts.
void CollectCandidates(const Canvas& canvas, GameObject& object, Vec2 point, const Matrix4x4& world,
                       const Rect& rect, bool clipped, std::vector<Candidate>& out) {
    if (!object.activeSelf() || object.IsBeingDestroyed())
        return;
    Vec2 local;
    const bool inside = LocalPointOf(canvas, world, point, local) && Inside(rect, local);
    out.push_back({&object, clipped, inside});
    for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        if (mask->enabled() && !inside)
            clipped = true;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = *object.child(i);
        Matrix4x4 childLocal;
        Rect childRect;
        child.rectTransform().ComputePlacement(rect, childLocal, childRect);
        CollectCandidates(canvas, child, point, world * childLocal, childRect, clipped, out);
    }
}

bool HitsObject(const Candidate& candidate) {
    // Blockers are tested before the clip and the rectangle, so an enabled one is a hit wherever
    // the point lies, and nothing drawn before it can be reached.
    for (ModalBlocker* blocker : candidate.object->GetComponents<ModalBlocker>()) {
        if (blocker->enabled())
            return true;
    }
    if (candidate.clipped || !candidate.hit)
        return false;
    for (Graphic* graphic : candidate.object->GetComponents<Graphic>()) {
        if (graphic->enabled() && graphic->raycastTarget)
            return true;
    }
    return false;
}
}  // namespace

EventSystem* EventSystem::current() {
    for (EventSystem* s : Systems()) {
        if (s->isActiveAndEnabled())
            return s;
    }
    return nullptr;
}

EventSystem::~EventSystem() {
    std::erase(Systems(), this);
    if (m_Registered) {
        if (Engine* e = Engine::Current())
            e->RemoveSystem(this);
    }
}

void EventSystem::OnEnable() {
    if (std::find(Systems().begin(), Systems().end(), this) == Systems().end())
        Systems().push_back(this);
    if (Engine* e = Engine::Current()) {
        e->AddSystem(this);
        m_Registered = true;
    }
}

void EventSystem::OnDisable() {
    // Done while still in the list, so that ForgetTarget reaches this system if a handler destroys
    // a target. Afterwards no target pointers are left, so a system outside the list needs no
    // telling.
    CancelGesture();
    std::erase(Systems(), this);
    if (Engine* e = Engine::Current())
        e->RemoveSystem(this);
    m_Registered = false;
}

void EventSystem::ForgetTarget(PointerTarget* target) {
    for (EventSystem* s : Systems())
        s->Forget(target);
}

void EventSystem::Forget(PointerTarget* target) {
    if (m_Press == target)
        m_Press = nullptr;
    if (m_Drag == target)
        m_Drag = nullptr;
    std::erase(m_DragCandidates, target);
}

GameObject* EventSystem::RaycastTopmost(Vec2 screenPoint) const {
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    std::vector<Candidate> candidates;
    // Both loops run backwards through the draw order, so the first hit is the one drawn last:
    // later canvases before earlier ones, children before their parents.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        const RectTransform& root = canvas.rectTransform();
        candidates.clear();
        CollectCandidates(canvas, canvas.gameObject(), screenPoint, root.localToWorldMatrix(), root.rect(),
                          false, candidates);
        for (auto c = candidates.rbegin(); c != candidates.rend(); ++c) {
            if (HitsObject(*c))
                return c->object;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    return RaycastTopmost(Input::PointerPosition()) != nullptr;
}

bool EventSystem::IsLive(PointerTarget* target) {
    if (!target)
        return false;
    // A cross cast from the interface to the component side of the object; a target that is not a
    // component never counts as live.
    const auto* component = dynamic_cast<const Component*>(target);
    return component && component->isActiveAndEnabled() && !component->gameObject().IsBeingDestroyed();
}

PointerTarget* EventSystem::PressTargetAt(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (PointerTarget* t : o->GetComponents<PointerTarget>()) {
            // A target that refuses the press is passed over, and one further up may take it.
            if (IsLive(t) && t->AcceptsPress())
                return t;
        }
    }
    return nullptr;
}

// Nearest first and unfiltered: whether a target is live and wants the drag is asked only when the
// threshold is passed.
std::vector<PointerTarget*> EventSystem::DragTargetsAt(GameObject* hit) {
    std::vector<PointerTarget*> targets;
    for (GameObject* o = hit; o; o = o->parent()) {
        for (PointerTarget* t : o->GetComponents<PointerTarget>())
            targets.push_back(t);
    }
    return targets;
}

void EventSystem::BeforeUpdate() {
    if (current() != this)
        return;
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        PointerPressed(position);
    } else if (Input::PointerHeld() && m_Down) {
        PointerMoved(position);
    }
    // The last movement is applied before the release, so a fast swipe whose whole travel falls in
    // this frame still becomes a drag and not a click. A press and a release in the same frame are
    // both handled.
    if (Input::PointerWentUp() && m_Down) {
        PointerMoved(position);
        PointerReleased(position);
    }

    // Read after the pointer step, so a change of focus caused by this frame's tap decides where
    // the typed text goes.
    InputField* field = InputField::focused();
    if (field && field->IsInteractable() &&
        (!Input::TypedText().empty() || Input::BackspacesTyped() > 0 || Input::SubmitTyped())) {
        field->ProcessKeyboard(Input::TypedText(), Input::BackspacesTyped(), Input::SubmitTyped());
    }
}

void EventSystem::PointerPressed(Vec2 position) {
    CancelGesture();
    m_Down = true;
    m_PressPosition = m_LastPosition = position;
    GameObject* hit = RaycastTopmost(position);
    m_Press = PressTargetAt(hit);
    // Remembered apart from m_Press, which may be cleared before the release; a press that began
    // on a target then does not close the keyboard.
    m_HadPressTarget = m_Press != nullptr;
    m_DragCandidates = DragTargetsAt(hit);
    if (m_Press)
        m_Press->OnPointerDown({position, position, {}});
}

void EventSystem::PointerMoved(Vec2 position) {
    const Vec2 delta = position - m_LastPosition;
    if (delta == Vec2{})
        return;
    m_LastPosition = position;
    if (m_Dragging) {
        if (IsLive(m_Drag))
            m_Drag->OnDrag({position, m_PressPosition, delta});
        return;
    }
    // Measured from the press and not from the last position, so slow movement adds up. At a
    // threshold of 10, a movement of (6, 7) is about 9.2 long and stays a press, while (6, 8) is
    // exactly 10 and starts a drag.
    const Vec2 movement = position - m_PressPosition;
    if (m_DragCandidates.empty() || movement.Length() < dragThreshold)
        return;
    PointerTarget* chosen = nullptr;
    // Two passes: a target further up that prefers this movement wins over a nearer one that
    // merely accepts it. If neither pass finds one, the candidates are kept and asked again on the
    // next movement.
    for (PointerTarget* t : m_DragCandidates) {
        if (IsLive(t) && t->AcceptsDrag(movement) && t->PrefersDrag(movement)) {
            chosen = t;
            break;
        }
    }
    for (PointerTarget* t : m_DragCandidates) {
        if (!chosen && IsLive(t) && t->AcceptsDrag(movement))
            chosen = t;
    }
    if (!chosen)
        return;
    m_Dragging = true;
    m_Drag = chosen;
    m_DragCandidates.clear();
    // The press is over: the drag took the pointer.
    if (PointerTarget* press = std::exchange(m_Press, nullptr); IsLive(press))
        press->OnPressCancelled();
    // The drag starts where the finger went down, so the content follows it exactly.
    m_Drag->OnBeginDrag({m_PressPosition, m_PressPosition, {}});
    // The first OnDrag carries the whole way from the press: pressed at (100, 100) and now at
    // (112, 100), the delta is (12, 0), so the threshold's pixels are not lost.
    if (IsLive(m_Drag))
        m_Drag->OnDrag({position, m_PressPosition, movement});
}

void EventSystem::PointerReleased(Vec2 position) {
    const PointerEventData e{position, m_PressPosition, position - m_LastPosition};
    if (m_Dragging) {
        if (IsLive(m_Drag))
            m_Drag->OnEndDrag(e);
    } else if (PointerTarget* press = m_Press; IsLive(press)) {
        press->OnPointerUp(e);
        // The hit is looked up afresh, so a press released over something else gets OnPointerUp
        // but no click.
        if (IsLive(press) && m_Press == press && PressTargetAt(RaycastTopmost(position)) == press)
            press->OnPointerClick(e);
    } else if (!m_HadPressTarget) {
        // A tap on nothing the pointer can press closes the keyboard.
        if (InputField* field = InputField::focused())
            field->DeactivateInputField();
    }
    m_Down = false;
    m_Dragging = false;
    m_Press = nullptr;
    m_Drag = nullptr;
    m_DragCandidates.clear();
}

void EventSystem::CancelGesture() {
    // A drag is closed with OnEndDrag and a mere press with OnPressCancelled, so the target can
    // leave its dragged or pressed state; no click follows.
    if (m_Dragging && IsLive(m_Drag))
        m_Drag->OnEndDrag({m_LastPosition, m_PressPosition, {}});
    else if (IsLive(m_Press))
        m_Press->OnPressCancelled();
    m_Press = nullptr;
    m_Drag = nullptr;
    m_Dragging = false;
    m_Down = false;
    m_HadPressTarget = false;
    m_DragCandidates.clear();
}

}  // namespace engine
