#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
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

GameObject* EventSystem::RaycastTopmost(Vec2) const {
    return nullptr;
}
bool EventSystem::IsPointerOverGameObject() const {
    return false;
}
void EventSystem::BeforeUpdate() {}
void EventSystem::PointerPressed(Vec2) {}
void EventSystem::PointerMoved(Vec2) {}
void EventSystem::PointerReleased(Vec2) {}
void EventSystem::CancelGesture() {
    m_Press = nullptr;
    m_Drag = nullptr;
    m_Dragging = false;
    m_Down = false;
    m_DragCandidates.clear();
}
PointerTarget* EventSystem::PressTargetAt(GameObject*) {
    return nullptr;
}
std::vector<PointerTarget*> EventSystem::DragTargetsAt(GameObject*) {
    return {};
}
bool EventSystem::IsLive(PointerTarget*) {
    return false;
}

}  // namespace engine
