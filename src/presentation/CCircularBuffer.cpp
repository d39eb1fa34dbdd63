/*
 * Keeps a fixed number of points by moving one write index round a vector; Init has to come first,
 * as it creates the slots.
 */
#include "presentation/CCircularBuffer.h"

#include <algorithm>

void CCircularBuffer::Init(int NbControlPoints) {
    // An empty ring would have no last point to read.
    m_NbControlPoints = std::max(1, NbControlPoints);
    m_CircularBuffer.assign(static_cast<std::size_t>(m_NbControlPoints), engine::Vec3{});
    m_CurrentControlPoint = 0;
}

void CCircularBuffer::RestartTrail(engine::Vec3 NewControlPoint) {
    std::fill(m_CircularBuffer.begin(), m_CircularBuffer.end(), NewControlPoint);
    // Slot 0 now counts as the newest, so writing goes on at slot 1, unless slot 0 is the only
    // one.
    m_CurrentControlPoint = m_NbControlPoints > 1 ? 1 : 0;
}

void CCircularBuffer::PushControlPoint(engine::Vec3 NewControlPoint) {
    if (m_CircularBuffer.empty())
        return;
    m_CircularBuffer[static_cast<std::size_t>(m_CurrentControlPoint)] = NewControlPoint;
    m_CurrentControlPoint = (m_CurrentControlPoint + 1) % m_NbControlPoints;
}

engine::Vec3 CCircularBuffer::GetPoint(int slot) const {
    if (slot < 0 || slot >= m_NbControlPoints)
        return {};
    return m_CircularBuffer[static_cast<std::size_t>(slot)];
}

engine::Vec3 CCircularBuffer::GetLastPoint() const {
    // Before Init this asks for slot -1, which GetPoint answers with a default point.
    return GetPoint(m_CurrentControlPoint == 0 ? m_NbControlPoints - 1 : m_CurrentControlPoint - 1);
}
