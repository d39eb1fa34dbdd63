#pragma once
// The primary pointer (mouse or first finger), the back key and typed text, as seen by game code during a
// frame. The backend feeds raw state before each frame; "went down" and "went up" are derived from it.
// Screen coordinates are pixels with the origin at the bottom-left, y up.

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Input {
public:
    // What game code reads, for the current frame.
    static bool PointerWentDown();
    static bool PointerHeld();
    static bool PointerWentUp();
    static Vec2 PointerPosition();
    static bool BackWentDown();
    // Text typed since the last frame (UTF-8), backspaces and the enter key.
    static const std::string& TypedText();
    static int BackspacesTyped();
    static bool SubmitTyped();

    // What the backend feeds between frames.
    void SetPointer(bool held, Vec2 position);
    void PressBack() { m_PendingBack = true; }
    void AddTypedText(std::string_view text) { m_PendingText += text; }
    void AddBackspace() { ++m_PendingBackspaces; }
    void AddSubmit() { m_PendingSubmit = true; }

    // Something was fed that the game has not seen yet: the next frame is due at once.
    bool HasNews() const;

    // Called by the engine at the start of each frame: publishes what was fed since the last frame.
    void BeginFrame();

    bool pointerWentDown() const { return m_WentDown; }
    bool pointerHeld() const { return m_Held; }
    bool pointerWentUp() const { return m_WentUp; }
    Vec2 pointerPosition() const { return m_Position; }

private:
    // Fed state. A backend that sees a press and its release between two frames feeds the release after the
    // next frame, so that every press shows as one frame with "went down".
    bool m_FedHeld = false;
    Vec2 m_FedPosition;
    bool m_PendingBack = false;
    std::string m_PendingText;
    int m_PendingBackspaces = 0;
    bool m_PendingSubmit = false;
    // Published state.
    bool m_Held = false;
    bool m_WentDown = false;
    bool m_WentUp = false;
    Vec2 m_Position;
    bool m_Back = false;
    std::string m_Text;
    int m_Backspaces = 0;
    bool m_Submit = false;
};

}  // namespace engine
