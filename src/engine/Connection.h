#pragma once
// A listener's registration with an Event. Move-only; destroying or resetting it removes the listener, so a
// component that keeps the connections of its own handlers can never be called after it is gone.

#include <cstdint>
#include <memory>

namespace engine {

// The part of an event that connections see: one flag per listener, shared with the event.
class ListenerRegistry {
public:
    virtual ~ListenerRegistry() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
};

class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<ListenerRegistry> registry, std::uint64_t id)
        : m_Registry(std::move(registry)), m_Id(id) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Removes the listener now; a dispatch under way does not call it any more.
    void Disconnect();
    bool connected() const;

private:
    std::weak_ptr<ListenerRegistry> m_Registry;
    std::uint64_t m_Id = 0;
};

}  // namespace engine
