/*
 * Compares each frame's draw signature with the previous one to decide on drawing, and lets the
 * loop sleep only after an undrawn frame.
 */
#include "engine/platform/FramePacer.h"

#include "engine/Engine.h"
#include "engine/render/DrawSignature.h"

namespace engine {

bool FramePacer::FrameRan(const Engine& engine, int pixelWidth, int pixelHeight, std::uint64_t salt,
                          bool forced) {
    ++m_FramesRun;
    const std::uint64_t signature = DrawSignature(pixelWidth, pixelHeight) ^ (salt * 0x9E3779B97F4A7C15ull);
    // Must be read before m_SceneLoads is updated below, or a load would go unnoticed.
    const bool newScene = engine.sceneLoads() != m_SceneLoads;
    const bool draw = forced || newScene || !m_Last || *m_Last != signature;
    m_SceneLoads = engine.sceneLoads();
    m_Last = signature;
    m_StayAwake = draw;
    if (draw)
        ++m_FramesDrawn;
    return draw;
}

double FramePacer::SecondsUntilNextFrame(const Engine& engine) const {
    return m_StayAwake ? 0.0 : engine.SecondsUntilWake();
}

}  // namespace engine
