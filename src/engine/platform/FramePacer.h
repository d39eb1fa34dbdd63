#pragma once
// What both backends decide after each frame the engine runs: whether the frame must be drawn (it looks
// different from the last drawn one, a new scene was loaded, or the backend says so: a resize, the window
// uncovered), and how long the loop may sleep before the next frame is due.
//
// A frame that changed what is drawn keeps the loop awake for the next one: what moved on its own is
// likely to move again, and one more still frame shows that it stopped. Otherwise the next frame is due
// when the engine asks for it (see "Waking" in Engine.h), or when input arrives.

#include <cstdint>
#include <optional>

namespace engine {

class Engine;

class FramePacer {
public:
    // After the engine ran a frame: true when it must be drawn. `salt` stands for anything else the backend
    // draws (an input method's composition); `forced` draws whatever the signature says.
    bool FrameRan(const Engine& engine, int pixelWidth, int pixelHeight, std::uint64_t salt, bool forced);
    // Seconds from the last frame until the next one is due: 0 = the next display frame, infinity = only
    // input brings one.
    double SecondsUntilNextFrame(const Engine& engine) const;
    // A resize or an uncovered window: the next frame is drawn whatever changed.
    void Invalidate() { m_Last.reset(); }

    std::int64_t framesRun() const { return m_FramesRun; }
    std::int64_t framesDrawn() const { return m_FramesDrawn; }

private:
    std::optional<std::uint64_t> m_Last;
    std::uint64_t m_SceneLoads = 0;
    bool m_StayAwake = true;
    std::int64_t m_FramesRun = 0;
    std::int64_t m_FramesDrawn = 0;
};

}  // namespace engine
