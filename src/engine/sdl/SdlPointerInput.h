#pragma once
// Turns SDL's input events into the engine's input: the primary pointer (the mouse, or the first finger
// down), the back key (Escape, and the Android back key), typed text with IME composition, backspace and
// enter.
//
// SDL synthesises mouse events from touches (and may synthesise touches from the mouse); those copies are
// dropped so that a tap never counts twice. Every change of the pointer's held state is kept for at least
// one frame: a press and its release between two frames show as one frame held, then one released.
// Positions become engine screen pixels: origin at the bottom-left, y up, in the renderer's output pixels
// (which differ from window points on high-DPI screens).

#include <SDL.h>

#include <deque>
#include <string>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class SdlPointerInput {
public:
    // The window's size in points and the drawable's size in pixels.
    void SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Takes one event; false when it is not an input event this class handles.
    bool Handle(const SDL_Event& event);

    // Feeds what the next frame should see into the engine's input (before the frame runs).
    void Publish(Input& input);

    // Lifts a finger or button still down: once the app leaves, its release may never arrive.
    void LiftPointer();

    bool held() const;
    // Changes of the held state the engine has not seen yet: the next frame is due at once.
    bool hasPending() const { return !m_Pending.empty(); }
    Vec2 position() const;
    // The text being composed by an input method, shown in the focused field until it is committed.
    const std::string& composition() const { return m_Composition; }

private:
    struct PointerState {
        bool held = false;
        Vec2 position;
    };

    Vec2 FromWindowPoint(float x, float y) const;
    Vec2 FromTouch(float x, float y) const;
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Move(Vec2 position);

    float m_ScaleX = 1, m_ScaleY = 1;
    float m_PixelWidth = 0, m_PixelHeight = 0;
    // The state the engine last saw, and the changes it has not seen yet, oldest first.
    PointerState m_Published;
    std::deque<PointerState> m_Pending;
    bool m_FingerDown = false;
    SDL_FingerID m_Finger = 0;
    bool m_Back = false;
    std::string m_Text;
    int m_Backspaces = 0;
    bool m_Submit = false;
    std::string m_Composition;
};

}  // namespace engine
