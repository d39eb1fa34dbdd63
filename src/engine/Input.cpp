/*
 * Turns input fed between frames into values that hold still for a whole frame. SetPointer stores
 * the latest pointer state, BeginFrame publishes it with the pending keys and text, and the static
 * getters read the current engine's published values, or neutral ones without an engine.
 */
#include "engine/Input.h"

#include "engine/Engine.h"

namespace engine {

namespace {
const Input* Published() {
    Engine* e = Engine::Current();
    return e ? &e->input() : nullptr;
}
// TypedText returns a reference, so its fallback must outlive the call.
const std::string kEmpty;
}  // namespace

bool Input::PointerWentDown() {
    return Published() && Published()->m_WentDown;
}
bool Input::PointerHeld() {
    return Published() && Published()->m_Held;
}
bool Input::PointerWentUp() {
    return Published() && Published()->m_WentUp;
}
Vec2 Input::PointerPosition() {
    return Published() ? Published()->m_Position : Vec2{};
}
bool Input::BackWentDown() {
    return Published() && Published()->m_Back;
}
const std::string& Input::TypedText() {
    return Published() ? Published()->m_Text : kEmpty;
}
int Input::BackspacesTyped() {
    return Published() ? Published()->m_Backspaces : 0;
}
bool Input::SubmitTyped() {
    return Published() && Published()->m_Submit;
}

void Input::SetPointer(bool held, Vec2 position) {
    m_FedHeld = held;
    m_FedPosition = position;
}

bool Input::HasNews() const {
    return m_FedHeld != m_Held || m_FedPosition != m_Position || m_PendingBack || !m_PendingText.empty() ||
           m_PendingBackspaces > 0 || m_PendingSubmit;
}

void Input::BeginFrame() {
    const bool wasHeld = m_Held;
    m_Held = m_FedHeld;
    // Edges last one frame: held going from false to true sets m_WentDown, and staying true clears
    // it at the next BeginFrame.
    m_WentDown = m_Held && !wasHeld;
    m_WentUp = !m_Held && wasHeld;
    m_Position = m_FedPosition;
    m_Back = m_PendingBack;
    m_PendingBack = false;
    // Swapping hands the text over without a copy; the clear then drops last frame's text.
    m_Text.swap(m_PendingText);
    m_PendingText.clear();
    m_Backspaces = m_PendingBackspaces;
    m_PendingBackspaces = 0;
    m_Submit = m_PendingSubmit;
    m_PendingSubmit = false;
}

}  // namespace engine
