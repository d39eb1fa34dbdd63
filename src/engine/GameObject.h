#pragma once
// Scene objects and their components.
//
// Lifecycle, in the order the engine guarantees it:
//  - Awake(): once, when the component's object is active in the hierarchy for the first time. Components
//    added while a scene or a template is being built are woken together when the build ends, so Awake sees
//    the references the builder wired. Outside a build, AddComponent on an active object wakes at once.
//  - OnEnable(): after Awake, and each time the component becomes active and enabled again.
//  - Start(): once, at the beginning of the first frame in which the component is active and enabled,
//    before any Update of that frame. A component re-parented after Start never starts again.
//  - Update(), then LateUpdate(): once a frame for every component active in the hierarchy, in tree order
//    (an object's components in the order they were added, then its children). Objects added during a
//    frame's updates are first updated on the next frame.
//  - OnDisable(): when the component stops being active and enabled. Deactivating an object stops every
//    routine running on its components and on its children's components.
//  - OnApplicationPause(paused): when the app leaves the player's sight (true) or comes back (false), at
//    once and outside the frame's updates (Engine::SetApplicationPaused); only components that are awake,
//    enabled and active in the hierarchy hear it.
//  - OnDestroy(): when the object is destroyed, which happens at the end of the frame in which Destroy() was
//    called; destroying twice in a frame is the same as once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Connection.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class RectTransform;
class Engine;

// What the engine's per-frame passes (drawing, masks) look for among an object's components, known
// without a cast: a failed dynamic_cast compares type names, and the renderer asks for every component of
// every object each frame.
enum class ComponentKind : std::uint8_t { Other, Image, Text, RectMask, Canvas, MeshRenderer, InputField };

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_GameObject; }
    RectTransform& rectTransform() const;

    ComponentKind kind() const { return m_Kind; }
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine's first step at once; later steps after the frames' updates.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

    // Keeps a listener's connection for as long as this component lives, so that the listener (which calls
    // this component's handler) is disconnected when the component is destroyed.
    void KeepConnection(Connection connection) { m_Connections.push_back(std::move(connection)); }

protected:
    explicit Component(ComponentKind kind) : m_Kind(kind) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    struct RoutineSlot {
        RoutineId id = 0;
        Routine routine;
        std::int64_t startedFrame = 0;
        bool stopRequested = false;
    };

    void CallAwake();
    void CallEnable();
    void CallDisable();
    // Resumes the routines that are due this frame.
    void TickRoutines(float deltaTime, std::int64_t frame);
    void RunStep(RoutineSlot& slot);
    // Asks the engine for the frame the routine waits for.
    void NoteWake(RoutineSlot& slot);
    void EraseStopped();

    GameObject* m_GameObject = nullptr;
    ComponentKind m_Kind = ComponentKind::Other;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false;  // OnEnable called and not yet matched by OnDisable
    std::vector<std::unique_ptr<RoutineSlot>> m_Routines;
    RoutineId m_RunningRoutine = 0;
    std::vector<Connection> m_Connections;
};

class GameObject {
public:
    // A new object under `parent`, or among the loaded scene's root objects when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Destroyed at the end of the frame (with its children).
    void Destroy();
    bool IsBeingDestroyed() const { return m_PendingDestroy; }

    GameObject* parent() const { return m_Parent; }
    // Moves the object (and its subtree) under a new parent, last among its children.
    void SetParent(GameObject* newParent);
    std::size_t childCount() const { return m_Children.size(); }
    GameObject* child(std::size_t index) const { return m_Children[index].get(); }
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by a slash-separated path of child names ("ImageScore/TextScore"), active or not.
    GameObject* Find(std::string_view path) const;
    // The path of names from the scene's root objects down to this object ("DlgResult/ButtonReplay").
    std::string Path() const;

    RectTransform& rectTransform() const { return *m_RectTransform; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The first component of an engine kind (see ComponentKind), without a cast: for per-frame paths.
    Component* FindComponentOfKind(ComponentKind kind) const {
        for (const auto& c : m_Components) {
            if (c->kind() == kind)
                return c.get();
        }
        return nullptr;
    }
    // This object's or the nearest ancestor's component of the type.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

private:
    friend class Engine;
    friend class Component;

    Component* AttachComponent(std::unique_ptr<Component> component);
    // Calls lifecycle hooks after the active-in-hierarchy state of this subtree went from `was` to now.
    void PropagateActivation(bool was);
    void CollectActivation(bool becomingActive, std::vector<Component*>& out);
    void StopRoutinesInSubtree();
    std::unique_ptr<GameObject> Detach();

    std::string m_Name;
    bool m_ActiveSelf = true;
    bool m_PendingDestroy = false;
    GameObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::unique_ptr<RectTransform> m_RectTransform;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_Components) {
        if (auto* typed = dynamic_cast<T*>(c.get()))
            return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_Components) {
        if (auto* typed = dynamic_cast<T*>(c.get()))
            found.push_back(typed);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->m_Parent) {
        if (T* c = o->GetComponent<T>())
            return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* c = GetComponent<T>())
        return c;
    for (const auto& child : m_Children) {
        if (!includeInactive && !child->m_ActiveSelf)
            continue;
        if (T* c = child->GetComponentInChildren<T>(includeInactive))
            return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy())
        return found;
    auto visit = [&](auto& self, const GameObject& o) -> void {
        for (T* c : o.GetComponents<T>())
            found.push_back(c);
        for (const auto& child : o.m_Children) {
            if (includeInactive || child->m_ActiveSelf)
                self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}

}  // namespace engine
