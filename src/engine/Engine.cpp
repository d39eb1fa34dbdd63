#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/AppPresence.h"
#include "engine/platform/Services.h"

namespace engine {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
// Routines resume within this of their time (see TickRoutines); a wake-up counts as reached alike.
constexpr double kWakeTolerance = 1e-5;
Engine* gCurrent = nullptr;
std::uint64_t gGenerations = 0;

// Components active in the hierarchy, in tree order.
void CollectActive(GameObject& object, std::vector<Component*>& out) {
    if (!object.activeSelf())
        return;
    for (const auto& c : object.components())
        out.push_back(c.get());
    for (std::size_t i = 0; i < object.childCount(); ++i)
        CollectActive(*object.child(i), out);
}
}  // namespace

Engine::Engine()
    : m_SceneRoot(std::make_unique<GameObject>("(scene)")),
      m_PersistentRoot(std::make_unique<GameObject>("(persistent)")),
      m_WakeAt(kNever) {
    assert(!gCurrent && "only one engine at a time");
    gCurrent = this;
    m_Generation = ++gGenerations;
}

Engine::~Engine() {
    // Tear down with the engine still current, so that OnDestroy can reach it.
    DestroyTree(std::move(m_SceneRoot));
    DestroyTree(std::move(m_PersistentRoot));
    m_PendingWake.clear();
    gCurrent = nullptr;
}

Engine* Engine::Current() {
    return gCurrent;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    m_Scenes[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return m_Scenes.find(name) != m_Scenes.end();
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : m_Scenes)
        names.push_back(name);
    return names;
}

void Engine::RequestLoadScene(std::string_view name) {
    if (!HasScene(name)) {
        LogError("Scene not found: " + std::string(name));
        return;
    }
    m_RequestedScene = std::string(name);
    m_HasSceneRequest = true;
}

bool Engine::LoadSceneNow(std::string_view name) {
    assert(!m_InFrame && "LoadSceneNow inside a frame; use LoadScene");
    if (!HasScene(name)) {
        LogError("Scene not found: " + std::string(name));
        return false;
    }
    m_HasSceneRequest = false;
    ReplaceScene(std::string(name));
    return true;
}

void Engine::WakeAfter(double seconds) {
    m_WakeAt = std::min(m_WakeAt, m_Time + std::max(0.0, seconds));
}

double Engine::SecondsUntilWake() const {
    if (m_HasSceneRequest || m_Input.HasNews())
        return 0;
    return std::max(0.0, m_WakeAt - m_Time);
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused != m_ApplicationPaused) {
        m_ApplicationPaused = paused;
        LogInfo(paused ? "The app left: paused" : "The app is back");
        // Silence first, so that nothing a handler does is heard while the app is away.
        if (paused && GetServices().audio)
            GetServices().audio->SetSuspended(true);
        std::vector<Component*> listeners;
        CollectActive(*m_SceneRoot, listeners);
        CollectActive(*m_PersistentRoot, listeners);
        for (Component* c : listeners) {
            // A handler may deactivate objects heard later in the list; they no longer hear it.
            if (c->m_Awoken && c->isActiveAndEnabled())
                c->OnApplicationPause(paused);
        }
        if (!paused && GetServices().audio)
            GetServices().audio->SetSuspended(false);
    }
    // What the handlers changed (a game paused, its dialog up) is shown by the next frame.
    WakeAfter(0);
    // Every report reaches the presence listeners, which act on the state they find.
    if (paused)
        AppPresence::Left().Invoke();
    else
        AppPresence::Back().Invoke();
}

void Engine::AddSystem(FrameSystem* system) {
    if (std::find(m_Systems.begin(), m_Systems.end(), system) == m_Systems.end())
        m_Systems.push_back(system);
}

void Engine::RemoveSystem(FrameSystem* system) {
    std::erase(m_Systems, system);
}

void Engine::EndBuild() {
    assert(m_BuildDepth > 0);
    if (--m_BuildDepth > 0)
        return;
    // Wake in the order added; a component whose object is inactive wakes when it is first activated.
    std::vector<Component*> pending;
    pending.swap(m_PendingWake);
    for (Component* c : pending) {
        if (!c->m_GameObject->activeInHierarchy() || c->m_Awoken)
            continue;
        c->CallAwake();
        if (c->m_GameObject->activeInHierarchy())
            c->CallEnable();
    }
}

void Engine::NoteNewComponent(Component* component) {
    m_PendingWake.push_back(component);
}

void Engine::ForgetComponent(Component* component) {
    std::erase(m_PendingWake, component);
}

void Engine::ScheduleDestroy(GameObject* object) {
    m_ToDestroy.push_back(object);
}

void Engine::Frame(float deltaSeconds) {
    m_InFrame = true;
    ++m_FrameCount;
    m_DeltaTime = deltaSeconds;
    m_Time += deltaSeconds;
    // A wake-up reached is answered by this frame; later ones stay. Whatever still waits asks again.
    if (m_WakeAt <= m_Time + kWakeTolerance)
        m_WakeAt = kNever;
    m_Input.BeginFrame();

    for (FrameSystem* s : std::vector<FrameSystem*>(m_Systems))
        s->BeforeUpdate();

    // The frame's snapshot of active components; kept between frames so that it is not reallocated.
    std::vector<Component*>& active = m_FrameComponents;
    active.clear();
    CollectActive(*m_SceneRoot, active);
    CollectActive(*m_PersistentRoot, active);

    // Everything due to start starts before any update of the frame.
    for (Component* c : active) {
        if (c->m_Started || !c->m_Awoken || !c->isActiveAndEnabled())
            continue;
        c->m_Started = true;
        c->Start();
    }
    for (Component* c : active) {
        if (c->m_Started && c->isActiveAndEnabled())
            c->Update();
    }
    for (Component* c : active) {
        if (c->m_Started && c->isActiveAndEnabled())
            c->LateUpdate();
    }
    // Routines run on active objects whether or not the component is enabled.
    for (Component* c : active) {
        if (c->m_GameObject->activeInHierarchy() && !c->m_Routines.empty())
            c->TickRoutines(deltaSeconds, m_FrameCount);
    }

    for (FrameSystem* s : std::vector<FrameSystem*>(m_Systems))
        s->AfterUpdate();

    FlushDestroyed();
    ApplySceneLoad();
    m_InFrame = false;
}

void Engine::FlushDestroyed() {
    // OnDestroy may destroy more objects; keep going until none is left.
    while (!m_ToDestroy.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(m_ToDestroy);
        // Tops first, while every object of the batch is still alive: an object whose ancestor is pending
        // goes with that ancestor (and is freed with it, so it must not be looked at afterwards).
        std::vector<GameObject*> tops;
        for (GameObject* object : batch) {
            bool underAnother = false;
            for (GameObject* p = object->parent(); p; p = p->parent()) {
                if (p->m_PendingDestroy)
                    underAnother = true;
            }
            if (!underAnother)
                tops.push_back(object);
        }
        for (GameObject* object : tops)
            DestroyTree(object->Detach());
    }
}

void Engine::DestroyTree(std::unique_ptr<GameObject> root) {
    if (!root)
        return;
    std::vector<Component*> all;
    // The whole tree counts as destroyed from here on: a Destroy() from OnDisable or OnDestroy of one of
    // its objects must not schedule an object that is about to be freed.
    auto collect = [&](auto& self, GameObject& o) -> void {
        o.m_PendingDestroy = true;
        std::erase(m_ToDestroy, &o);
        for (const auto& c : o.components())
            all.push_back(c.get());
        for (std::size_t i = 0; i < o.childCount(); ++i)
            self(self, *o.child(i));
    };
    collect(collect, *root);
    for (Component* c : all)
        c->StopAllRoutines();
    for (Component* c : all)
        c->CallDisable();
    for (Component* c : all) {
        if (c->m_Awoken)
            c->OnDestroy();
    }
    for (Component* c : all)
        std::erase(m_PendingWake, c);
    root.reset();
}

void Engine::ApplySceneLoad() {
    if (!m_HasSceneRequest)
        return;
    m_HasSceneRequest = false;
    ReplaceScene(m_RequestedScene);
}

void Engine::ReplaceScene(const std::string& name) {
    DestroyTree(std::move(m_SceneRoot));
    m_SceneRoot = std::make_unique<GameObject>("(scene)");
    m_ActiveSceneName = name;
    ++m_SceneLoads;
    // Copy: a builder may register scenes.
    SceneBuilder builder = m_Scenes[name];
    BeginBuild();
    builder(*m_SceneRoot);
    EndBuild();
    FlushDestroyed();
}

float Time::deltaTime() {
    return gCurrent ? gCurrent->deltaTime() : 0.0f;
}
double Time::time() {
    return gCurrent ? gCurrent->time() : 0.0;
}
std::int64_t Time::frameCount() {
    return gCurrent ? gCurrent->frameCount() : 0;
}

void KeepAwake() {
    if (gCurrent)
        gCurrent->WakeAfter(0);
}

void WakeAfter(double seconds) {
    if (gCurrent)
        gCurrent->WakeAfter(seconds);
}

void LoadScene(std::string_view name) {
    if (gCurrent)
        gCurrent->RequestLoadScene(name);
}

namespace {
GameObject* FindActiveByName(GameObject& object, std::string_view name) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        if (!child->activeSelf() || child->IsBeingDestroyed())
            continue;
        if (child->name() == name)
            return child;
        if (GameObject* found = FindActiveByName(*child, name))
            return found;
    }
    return nullptr;
}
}  // namespace

GameObject* FindObject(std::string_view name) {
    if (!gCurrent)
        return nullptr;
    if (GameObject* found = FindActiveByName(gCurrent->sceneRoot(), name))
        return found;
    return FindActiveByName(gCurrent->persistentRoot(), name);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!gCurrent || !object)
        return;
    GameObject* root = object;
    while (root->parent() && root->parent() != &gCurrent->sceneRoot() &&
           root->parent() != &gCurrent->persistentRoot()) {
        root = root->parent();
    }
    root->SetParent(&gCurrent->persistentRoot());
}

std::vector<Component*> ActiveInTreeOrder(const std::vector<Component*>& live) {
    Engine* e = Engine::Current();
    if (!e)
        return {};
    // Each component's place: which tree, then the sibling index at every level from the root down.
    std::vector<std::pair<std::vector<std::size_t>, Component*>> placed;
    for (Component* c : live) {
        GameObject* object = &c->gameObject();
        if (!object->activeInHierarchy())
            continue;
        std::vector<std::size_t> place;
        GameObject* o = object;
        for (; o->parent(); o = o->parent()) {
            const GameObject* parent = o->parent();
            std::size_t index = 0;
            while (index < parent->childCount() && parent->child(index) != o)
                ++index;
            place.push_back(index);
        }
        if (o != &e->sceneRoot() && o != &e->persistentRoot())
            continue;
        place.push_back(o == &e->sceneRoot() ? 0 : 1);
        std::reverse(place.begin(), place.end());
        placed.emplace_back(std::move(place), c);
    }
    // Several components on one object keep their order on it (a stable sort of equal places).
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Component*> out;
    out.reserve(placed.size());
    for (auto& [place, c] : placed)
        out.push_back(c);
    return out;
}

}  // namespace engine
