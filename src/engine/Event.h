#pragma once
// A list of listeners called in the order they were added (button clicks, value changes).
//
// Ownership: a listener is registered through a Connection. Either the caller keeps the Connection
// (Connect), or the component whose handler the listener calls keeps it (AddListener(owner, ...)), so that
// destroying that component disconnects the listener. Objects are destroyed at the end of the frame, so a
// handler may destroy the object that raised the event (a button's click destroying its own button).
//
// Dispatch is re-entrant and tolerant of changes: a listener may disconnect itself or others (they are not
// called any more in this dispatch), add listeners (first called by the next dispatch), raise the same
// event again, or let the event's owner be destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Connection.h"
#include "engine/GameObject.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : m_State(std::make_shared<State>()) {}
    // Destroying the event drops its listeners; their connections then report disconnected.
    ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Registers a listener; it stays registered as long as the returned connection.
    [[nodiscard]] Connection Connect(Listener listener) {
        const std::uint64_t id = m_State->nextId++;
        m_State->slots.push_back({id, std::make_shared<const Listener>(std::move(listener)), true});
        return Connection(std::weak_ptr<ListenerRegistry>(m_State), id);
    }

    // Registers a listener whose connection `owner` keeps: it is disconnected when `owner` is destroyed.
    // `owner` is the component whose handler the listener calls; while it is disabled (a component whose
    // scene left a required reference unset turns itself off) the listener is not called.
    void AddListener(Component& owner, Listener listener) {
        owner.KeepConnection(Connect([&owner, listener = std::move(listener)](Args... args) {
            if (owner.enabled())
                listener(args...);
        }));
    }

    // Disconnects every listener.
    void RemoveAllListeners() {
        for (auto& slot : m_State->slots)
            slot.alive = false;
        m_State->Compact();
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& slot : m_State->slots)
            n += slot.alive ? 1 : 0;
        return n;
    }

    // Calls every listener connected when the dispatch begins and still connected when its turn comes.
    void Invoke(Args... args) {
        // Keeps the listeners alive even if the event itself is destroyed by one of them.
        std::shared_ptr<State> state = m_State;
        const std::uint64_t lastId = state->nextId;
        ++state->dispatchDepth;
        for (std::size_t i = 0; i < state->slots.size(); ++i) {
            if (!state->slots[i].alive || state->slots[i].id >= lastId)
                continue;
            // Held here: the listener may disconnect itself, which must not destroy the function being run.
            std::shared_ptr<const Listener> call = state->slots[i].listener;
            (*call)(args...);
        }
        --state->dispatchDepth;
        state->Compact();
    }

private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<const Listener> listener;
        bool alive;
    };
    struct State final : ListenerRegistry {
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
        int dispatchDepth = 0;
        void Disconnect(std::uint64_t id) override {
            for (auto& slot : slots) {
                if (slot.id == id)
                    slot.alive = false;
            }
            Compact();
        }
        bool IsConnected(std::uint64_t id) const override {
            for (const auto& slot : slots) {
                if (slot.id == id)
                    return slot.alive;
            }
            return false;
        }
        // Dead slots are only erased outside a dispatch, so that indexes stay valid while it runs.
        void Compact() {
            if (dispatchDepth == 0)
                std::erase_if(slots, [](const Slot& s) { return !s.alive; });
        }
    };

    std::shared_ptr<State> m_State;
};

}  // namespace engine
