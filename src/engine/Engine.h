#pragma once
// The engine: the loaded scene and the persistent objects, the frame loop, deferred destruction and scene
// loads, time and input. One engine exists at a time; game code reaches it through the free functions below.
//
// A frame, in order:
//  1. input is published (Input::BeginFrame);
//  2. frame systems' BeforeUpdate (the UI event system routes the pointer here);
//  3. Start for every component due to start, then Update, then LateUpdate, in tree order;
//  4. routines are resumed, in tree order;
//  5. frame systems' AfterUpdate;
//  6. objects destroyed during the frame are removed, then a requested scene load replaces the scene.
//
// Waking. A still screen costs nothing: the backends run a frame only when input arrived, something
// drawn changed in the last frame, or the engine asks for one. The engine asks for the next frame when a
// component is due to start, a scene load is pending or a routine waits for a frame, and for a frame in
// `secondsLeft` when routines wait for a time. A component that changes what is drawn on its own, from its
// Update, says so with one line (an animation, a coasting scroll view, a countdown):
//
//   engine::KeepAwake();        // this frame moves something: run the next frame too
//   engine::WakeAfter(0.25);    // the next change is due in 0.25 s of game time: run a frame by then
//
// Frames may then be far apart; deltaTime is the real time between them, so game logic sees exact time.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace engine {

// Builds a scene's objects under the scene root it is given.
using SceneBuilder = std::function<void(GameObject& sceneRoot)>;

// Something that runs once a frame outside the component tree (the UI event system, a renderer).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeforeUpdate() {}
    virtual void AfterUpdate() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine in force; null when none exists.
    static Engine* Current();
    // Counts engines made in this process; each is a fresh run of the app (tests make many).
    std::uint64_t generation() const { return m_Generation; }

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Every registered scene's name, in alphabetical order.
    std::vector<std::string> SceneNames() const;
    // Replaces the loaded scene at the end of the current frame (or of the next one, between frames).
    // A later request in the same frame wins. Unknown names are logged and ignored.
    void RequestLoadScene(std::string_view name);
    // Replaces the loaded scene now (start-up, tests). Must not be called from within a frame.
    bool LoadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return m_ActiveSceneName; }

    GameObject& sceneRoot() { return *m_SceneRoot; }
    GameObject& persistentRoot() { return *m_PersistentRoot; }

    // Runs one frame of `deltaSeconds`.
    void Frame(float deltaSeconds);

    Input& input() { return m_Input; }
    float deltaTime() const { return m_DeltaTime; }
    double time() const { return m_Time; }
    std::int64_t frameCount() const { return m_FrameCount; }
    bool inFrame() const { return m_InFrame; }

    // Asks for a frame no later than `seconds` of game time from now (0: the next frame). Requests made
    // before a frame runs stay until their time is reached.
    void WakeAfter(double seconds);
    // Seconds of game time until the engine needs its next frame: 0 = the next one, infinity = none is
    // scheduled (only input or a change brings one).
    double SecondsUntilWake() const;
    // Counts scenes loaded; a new scene is always drawn.
    std::uint64_t sceneLoads() const { return m_SceneLoads; }
    // The app left the player's sight (sent to the background; window focus loss and minimizing take the
    // same path) or came back. Every component active and enabled hears it at once through
    // OnApplicationPause, scene objects first, in tree order, and the sound is suspended or resumed;
    // saying what is already so changes none of that. Then AppPresence's Left or Back event fires (on
    // every report). Backends report through AppPresence::ReportLeft / ReportBack, between frames.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return m_ApplicationPaused; }

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    // While a build is open, new components are not woken; closing the outermost build wakes them in the
    // order they were added.
    void BeginBuild() { ++m_BuildDepth; }
    void EndBuild();
    bool building() const { return m_BuildDepth > 0; }

private:
    friend class GameObject;
    friend class Component;

    void ScheduleDestroy(GameObject* object);
    void NoteNewComponent(Component* component);
    void ForgetComponent(Component* component);
    void FlushDestroyed();
    void ApplySceneLoad();
    void ReplaceScene(const std::string& name);
    void DestroyTree(std::unique_ptr<GameObject> root);

    std::unique_ptr<GameObject> m_SceneRoot;
    std::unique_ptr<GameObject> m_PersistentRoot;
    std::map<std::string, SceneBuilder, std::less<>> m_Scenes;
    std::string m_ActiveSceneName;
    std::string m_RequestedScene;
    bool m_HasSceneRequest = false;
    std::vector<GameObject*> m_ToDestroy;
    std::vector<Component*> m_PendingWake;
    std::vector<Component*> m_FrameComponents;
    std::vector<FrameSystem*> m_Systems;
    int m_BuildDepth = 0;
    bool m_InFrame = false;
    bool m_ApplicationPaused = false;
    Input m_Input;
    float m_DeltaTime = 0;
    double m_Time = 0;
    std::int64_t m_FrameCount = 0;
    RoutineId m_NextRoutineId = 1;
    std::uint64_t m_Generation = 0;
    // Game time at which a frame was asked for (infinity: none).
    double m_WakeAt;
    std::uint64_t m_SceneLoads = 0;
};

// Time of the frame being run.
struct Time {
    // Duration of the last frame in seconds.
    static float deltaTime();
    // Seconds of game time since the engine started.
    static double time();
    static std::int64_t frameCount();
};

// The one-line ways for a component to keep the loop running (see "Waking" above): the next frame, or a
// frame within `seconds` of game time. Nothing happens without an engine.
void KeepAwake();
void WakeAfter(double seconds);

// Loads the scene at the end of the frame.
void LoadScene(std::string_view name);
// The first active object of that name among the loaded scene's and the persistent objects, or null.
GameObject* FindObject(std::string_view name);
// Keeps a root object (and its subtree) across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Every component of the type that is active in the hierarchy, scene objects first, then persistent ones.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    Engine* e = Engine::Current();
    if (!e)
        return found;
    for (T* c : e->sceneRoot().GetComponentsInChildren<T>())
        found.push_back(c);
    for (T* c : e->persistentRoot().GetComponentsInChildren<T>())
        found.push_back(c);
    return found;
}

// Every live instance of a component class that keeps such a list (its constructor adds it, its
// destructor removes it): canvases, cameras and mesh renderers, which per-frame passes look up.
template <class T>
std::vector<T*>& LiveInstancesOf() {
    static std::vector<T*> live;
    return live;
}

// The components among `live` whose objects are active in the loaded scene or among the persistent
// objects, in the order FindObjectsOfType lists them (the scene first; a parent before its children,
// siblings in order). For the kinds that keep a list of their live instances, so that a per-frame lookup
// costs the few instances rather than a walk of every object.
std::vector<Component*> ActiveInTreeOrder(const std::vector<Component*>& live);

template <class T>
std::vector<T*> ActiveInTreeOrder(const std::vector<T*>& live) {
    const std::vector<Component*> ordered =
        ActiveInTreeOrder(std::vector<Component*>(live.begin(), live.end()));
    std::vector<T*> out;
    out.reserve(ordered.size());
    for (Component* c : ordered)
        out.push_back(static_cast<T*>(c));
    return out;
}

// Builds a template's object tree under `parent` (the loaded scene when null) and wakes it once built, the
// way a copied template comes alive with its references already set.
template <class Factory>
auto Instantiate(Factory&& factory, GameObject* parent) -> decltype(factory(parent)) {
    Engine* e = Engine::Current();
    if (e)
        e->BeginBuild();
    auto result = factory(parent);
    if (e)
        e->EndBuild();
    return result;
}

}  // namespace engine
