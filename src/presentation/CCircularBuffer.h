#pragma once
// A ring of points addressed by slot number: slot m_CurrentControlPoint holds the oldest point and the slot
// before it the newest. The finger trail keeps its last positions in one.

#include <vector>

#include "engine/Math.h"

class CCircularBuffer {
public:
    // That many slots (at least one), all at the origin; the next point goes to slot 0.
    void Init(int NbControlPoints);
    // Every slot on the point; the next point goes to slot 1.
    void RestartTrail(engine::Vec3 NewControlPoint);
    // Overwrites the oldest slot.
    void PushControlPoint(engine::Vec3 NewControlPoint);
    engine::Vec3 GetPoint(int slot) const;
    engine::Vec3 GetLastPoint() const;

    std::vector<engine::Vec3> m_CircularBuffer;
    int m_NbControlPoints = 0;
    int m_CurrentControlPoint = 0;
};
