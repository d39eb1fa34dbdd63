/*
 * Ties a listener to a handle through a weak pointer, so the handle may outlive its event; id 0
 * marks an empty handle.
 */
#include "engine/Connection.h"

#include <utility>

namespace engine {

Connection::Connection(Connection&& other) noexcept
    : m_Registry(std::move(other.m_Registry)), m_Id(std::exchange(other.m_Id, 0)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Must come before the id is overwritten, or the old listener would stay registered with
        // no handle to remove it.
        Disconnect();
        m_Registry = std::move(other.m_Registry);
        m_Id = std::exchange(other.m_Id, 0);
    }
    return *this;
}

void Connection::Disconnect() {
    if (m_Id == 0)
        return;
    if (auto registry = m_Registry.lock())
        registry->Disconnect(m_Id);
    m_Registry.reset();
    m_Id = 0;
}

bool Connection::connected() const {
    if (m_Id == 0)
        return false;
    auto registry = m_Registry.lock();
    return registry && registry->IsConnected(m_Id);
}

}  // namespace engine
