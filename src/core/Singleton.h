#pragma once
// Gives a component type exactly one instance, made on first use on a host object that survives scene loads.
//
//   class CGlobalVar : public Singleton<CGlobalVar> { ... };
//   CGlobalVar::Instance()->...

#include <cxxabi.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/Services.h"

template <class T>
class Singleton : public engine::Component {
public:
    // The one T, made if needed; null once its host has been destroyed (the app is quitting).
    static T* Instance();

    // The class name as the log lines give it ("CGlobalVar").
    static std::string TypeName();

protected:
    void OnDestroy() override {
        // Quitting is remembered per run of the engine: a new engine is a new run of the app.
        ClassState& state = State();
        if (engine::Engine* e = engine::Engine::Current())
            state.quitGeneration = e->generation();
        std::lock_guard<std::mutex> guard(state.lock);
        if (state.instance == this)
            state.instance = nullptr;
    }

private:
    struct ClassState {
        T* instance = nullptr;
        std::uint64_t instanceGeneration = 0;
        // Read before the lock is taken, as the quitting check comes first.
        std::atomic<std::uint64_t> quitGeneration = 0;
        std::mutex lock;
    };
    static ClassState& State() {
        static ClassState state;
        return state;
    }
};

template <class T>
std::string Singleton<T>::TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name =
        status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
    // The plain class name, without the namespaces around it.
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

template <class T>
T* Singleton<T>::Instance() {
    ClassState& state = State();
    engine::Engine* e = engine::Engine::Current();
    const std::uint64_t generation = e ? e->generation() : 0;
    if (generation != 0 && state.quitGeneration == generation) {
        engine::LogWarning("[Singleton] Instance '" + TypeName() +
                           "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(state.lock);
    // An instance from an earlier engine is gone with it.
    if (state.instanceGeneration != generation)
        state.instance = nullptr;
    if (state.instance == nullptr) {
        std::vector<T*> found = engine::FindObjectsOfType<T>();
        state.instance = found.empty() ? nullptr : found.front();
        state.instanceGeneration = generation;
        if (found.size() > 1) {
            engine::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning "
                "the scene might fix it.");
            return state.instance;
        }
        if (state.instance == nullptr) {
            if (!e)
                return nullptr;
            engine::GameObject* host =
                engine::GameObject::Create("(singleton) " + TypeName(), &e->persistentRoot());
            state.instance = host->AddComponent<T>();
            engine::LogInfo("[Singleton] An instance of " + TypeName() + " is needed in the scene, so '" +
                            host->name() + "' was created with DontDestroyOnLoad.");
        } else {
            engine::LogInfo("[Singleton] Using instance already created: " +
                            state.instance->gameObject().name());
        }
    }
    return state.instance;
}
