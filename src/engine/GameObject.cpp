/*
 * Keeps the object tree and drives the hooks and routines of its components. An object owns its
 * children and components, while parent links are plain pointers. SetActive and SetParent read the
 * activity before their change and pass it to PropagateActivation, which calls the hooks of the
 * subtree if it differs afterwards; flags in each component keep a hook from running twice.
 * Routines are first marked as stopped and erased later, since one may be in the middle of a step.
 * During an engine build, first waking is left to the engine.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/Engine.h"
#include "engine/platform/Services.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// ---- Component -------------------------------------------------------------------------------------------

Component::~Component() = default;

RectTransform& Component::rectTransform() const {
    return m_GameObject->rectTransform();
}

bool Component::isActiveAndEnabled() const {
    // There is no object until AttachComponent sets it; before that the answer is false.
    return m_Enabled && m_GameObject && m_GameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    // Before Awake or on an inactive object only the flag changes; CallEnable reads it when the
    // object becomes active.
    if (!m_Awoken || !m_GameObject->activeInHierarchy())
        return;
    if (enabled) {
        CallEnable();
    } else {
        CallDisable();
    }
}

void Component::CallAwake() {
    if (m_Awoken)
        return;
    // Set before the hook, so an Awake that switches its object off and on does not run again.
    m_Awoken = true;
    Awake();
}

void Component::CallEnable() {
    if (m_EnableCalled || !m_Enabled)
        return;
    // Set before the hook, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    m_EnableCalled = true;
    // Due to start: the next frame must run.
    if (!m_Started)
        KeepAwake();
    OnEnable();
}

void Component::CallDisable() {
    if (!m_EnableCalled)
        return;
    m_EnableCalled = false;
    OnDisable();
}

RoutineId Component::StartRoutine(Routine routine) {
    // Zero stands for no routine: it is returned here, and m_RunningRoutine holds it between
    // steps.
    if (!routine.Valid())
        return 0;
    Engine* e = Engine::Current();
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = e ? e->m_NextRoutineId++ : 1;
    slot->routine = std::move(routine);
    // TickRoutines skips this frame, so the first step below is not followed by a second one at
    // once.
    slot->startedFrame = e ? e->frameCount() : 0;
    // Each slot has its own allocation, so the reference survives m_Routines growing when the
    // first step starts another routine.
    RoutineSlot& ref = *slot;
    m_Routines.push_back(std::move(slot));
    const RoutineId id = ref.id;
    RunStep(ref);
    NoteWake(ref);
    EraseStopped();
    // A routine that finished or was stopped during its first step is gone already.
    return id;
}

void Component::NoteWake(RoutineSlot& slot) {
    if (slot.stopRequested || slot.routine.Done())
        return;
    const auto& promise = slot.routine.promise();
    // A timed wait passes the seconds still left; any other wait passes 0.
    WakeAfter(promise.wait == Routine::promise_type::Wait::Seconds ? promise.secondsLeft : 0.0);
}

void Component::RunStep(RoutineSlot& slot) {
    // Restored afterwards rather than zeroed, because steps nest: if routine 5 starts routine 6,
    // the field goes 5, 6, 5.
    const RoutineId outer = m_RunningRoutine;
    m_RunningRoutine = slot.id;
    // Cleared so that the previous step's wait does not carry over when this step sets none.
    slot.routine.promise().wait = Routine::promise_type::Wait::None;
    slot.routine.Resume();
    m_RunningRoutine = outer;
    if (slot.routine.Done())
        slot.stopRequested = true;
}

void Component::EraseStopped() {
    // Only routines that are not on the call stack can be destroyed.
    std::erase_if(m_Routines, [&](const std::unique_ptr<RoutineSlot>& s) {
        return s->stopRequested && s->id != m_RunningRoutine;
    });
}

void Component::StopRoutine(RoutineId id) {
    for (auto& slot : m_Routines) {
        if (slot->id == id)
            slot->stopRequested = true;
    }
    // During a step slots are only marked; StartRoutine and TickRoutines erase them after the step
    // returns.
    if (m_RunningRoutine == 0)
        EraseStopped();
}

void Component::StopAllRoutines() {
    for (auto& slot : m_Routines)
        slot->stopRequested = true;
    if (m_RunningRoutine == 0)
        EraseStopped();
}

std::size_t Component::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Routines.begin(), m_Routines.end(), [](const auto& s) { return !s->stopRequested; }));
}

void Component::TickRoutines(float deltaTime, std::int64_t frame) {
    // Ids first: steps may start or stop routines of this component.
    std::vector<RoutineId> ids;
    ids.reserve(m_Routines.size());
    for (const auto& slot : m_Routines)
        ids.push_back(slot->id);
    for (RoutineId id : ids) {
        auto it =
            std::find_if(m_Routines.begin(), m_Routines.end(), [&](const auto& s) { return s->id == id; });
        // An earlier step may have stopped this routine and then started another, which ends in
        // EraseStopped.
        if (it == m_Routines.end())
            continue;
        RoutineSlot& slot = **it;
        if (slot.stopRequested || slot.startedFrame == frame)
            continue;
        auto& promise = slot.routine.promise();
        bool due = true;
        if (promise.wait == Routine::promise_type::Wait::Seconds) {
            promise.secondsLeft -= deltaTime;
            // A small tolerance so that 0.4 s at 16 ms steps resumes after 25 frames, not 26.
            due = promise.secondsLeft <= 1e-5f;
        }
        if (due)
            RunStep(slot);
        NoteWake(slot);
        // Only an inactive object ends the loop; disabling just the component leaves its other
        // routines running.
        if (!isActiveAndEnabled() && !m_GameObject->activeInHierarchy())
            break;
    }
    EraseStopped();
}

// ---- GameObject ------------------------------------------------------------------------------------------

GameObject::GameObject(std::string name)
    : m_Name(std::move(name)), m_RectTransform(std::make_unique<RectTransform>(*this)) {}

GameObject::~GameObject() {
    // Children go first; components after, so that a component's destructor still sees its object.
    m_Children.clear();
    // The engine hears of the components while they still exist; without a current engine this is
    // skipped.
    if (Engine* e = Engine::Current()) {
        for (auto& c : m_Components)
            e->ForgetComponent(c.get());
    }
    m_Components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (!parent) {
        Engine* e = Engine::Current();
        assert(e && "GameObject::Create without a parent needs an engine");
        parent = &e->sceneRoot();
    }
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    raw->m_Parent = parent;
    // No activation pass is needed: the object has no components yet, and AttachComponent deals
    // with those added later.
    parent->m_Children.push_back(std::move(object));
    return raw;
}

bool GameObject::activeInHierarchy() const {
    // Worked out on each call instead of stored, so a change above needs no refresh below.
    for (const GameObject* o = this; o; o = o->m_Parent) {
        if (!o->m_ActiveSelf)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active)
        return;
    // Read before the flag changes. Under an inactive parent it is false both before and after, so
    // no hook runs.
    const bool was = activeInHierarchy();
    m_ActiveSelf = active;
    PropagateActivation(was);
}

void GameObject::PropagateActivation(bool was) {
    const bool now = activeInHierarchy();
    if (was == now)
        return;
    std::vector<Component*> affected;
    // Collected before any hook runs, because a hook may add children or components and so
    // invalidate a walk over the live vectors.
    CollectActivation(now, affected);
    Engine* e = Engine::Current();
    const bool deferWake = e && e->building();
    if (now) {
        for (Component* c : affected) {
            // Only the first waking is deferred; a component already awake is enabled even during
            // a build.
            if (!c->m_Awoken) {
                if (deferWake)
                    continue;  // woken when the build closes
                c->CallAwake();
            }
            // Its own Awake, or a hook of a component earlier in the list, may have deactivated
            // the object again.
            if (c->m_GameObject->activeInHierarchy())
                c->CallEnable();
        }
    } else {
        // Done before the hooks, so that OnDisable finds the component's earlier routines already
        // stopped.
        StopRoutinesInSubtree();
        for (Component* c : affected)
            c->CallDisable();
    }
}

void GameObject::CollectActivation(bool becomingActive, std::vector<Component*>& out) {
    for (auto& c : m_Components)
        out.push_back(c.get());
    for (auto& child : m_Children) {
        // A child that is inactive itself does not change state with its parent.
        if (child->m_ActiveSelf)
            child->CollectActivation(becomingActive, out);
    }
}

// Unlike CollectActivation, this also enters inactive children: StartRoutine does not check
// activity, so they may have routines too.
void GameObject::StopRoutinesInSubtree() {
    for (auto& c : m_Components)
        c->StopAllRoutines();
    for (auto& child : m_Children)
        child->StopRoutinesInSubtree();
}

void GameObject::Destroy() {
    if (m_PendingDestroy)
        return;
    // Makes a second call do nothing, and hides the object from Find while it waits to be
    // destroyed.
    m_PendingDestroy = true;
    if (Engine* e = Engine::Current())
        e->ScheduleDestroy(this);
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (!m_Parent)
        return nullptr;
    auto& siblings = m_Parent->m_Children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it == siblings.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy this object. The caller must hold
    // the result to keep it alive.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    m_Parent = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* newParent) {
    // Null is ignored here, whereas Create takes it as the scene root.
    if (newParent == m_Parent || newParent == nullptr)
        return;
    for (const GameObject* o = newParent; o; o = o->m_Parent) {
        if (o == this)
            return;  // would make a cycle
    }
    const bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self = Detach();
    // An object without a parent is in no child list that could hand over its ownership, so it
    // stays put.
    if (!self)
        return;
    m_Parent = newParent;
    newParent->m_Children.push_back(std::move(self));
    PropagateActivation(was);
}

std::size_t GameObject::siblingIndex() const {
    if (!m_Parent)
        return 0;
    const auto& siblings = m_Parent->m_Children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (!m_Parent)
        return;
    auto& siblings = m_Parent->m_Children;
    const std::size_t from = siblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap below zero.
    index = std::min(index, siblings.size() - 1);
    if (from == index)
        return;
    std::unique_ptr<GameObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position, counted after the removal: moving A to 2 in A, B, C gives
    // B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    if (m_Parent)
        SetSiblingIndex(m_Parent->m_Children.size() - 1);
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    // An empty path gives this object itself, and a trailing slash changes nothing, as "A/" leaves
    // an empty rest.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : current->m_Children) {
            // Among equal names the first one not being destroyed is taken, and later ones are not
            // tried if the rest of the path fails.
            if (child->m_Name == name && !child->m_PendingDestroy) {
                next = child.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::string path = m_Name;
    // Stops below the topmost object, whose name is left out unless Path is called on that object
    // itself.
    for (const GameObject* o = m_Parent; o && o->m_Parent; o = o->m_Parent)
        path = o->m_Name + "/" + path;
    return path;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before the hooks, which reach their object through it.
    raw->m_GameObject = this;
    m_Components.push_back(std::move(component));
    Engine* e = Engine::Current();
    if (e && e->building()) {
        e->NoteNewComponent(raw);
    } else if (activeInHierarchy()) {
        raw->CallAwake();
        // Awake may have deactivated the object; OnEnable then waits until it is active again.
        if (raw->m_GameObject->activeInHierarchy())
            raw->CallEnable();
    }
    return raw;
}

}  // namespace engine
