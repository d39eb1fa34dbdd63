/*
 * Queues changes of the pointer's held state and hands them to the engine one per frame. Handle
 * turns SDL events into Press, Release or Move in engine pixels, or adds to the typed text and key
 * flags; Publish passes on the oldest queued state and what was typed since its last call.
 * SetViewport must run first, as the pixel sizes start at zero. The queue alternates between held
 * and released, and both the repeat checks and the dropping in pairs depend on that.
 */
#include "engine/sdl/SdlPointerInput.h"

namespace engine {

namespace {
// More queued changes than this means frames are not running; older ones are dropped in pairs so the
// last state stays right.
constexpr std::size_t kMaxPending = 8;
}  // namespace

void SdlPointerInput::SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    m_PixelWidth = static_cast<float>(pixelWidth);
    m_PixelHeight = static_cast<float>(pixelHeight);
    // Pixels per window point: 800 pixels across 400 points give 2. A window without size gets 1,
    // which avoids dividing by zero.
    m_ScaleX = windowWidth > 0 ? m_PixelWidth / static_cast<float>(windowWidth) : 1;
    m_ScaleY = windowHeight > 0 ? m_PixelHeight / static_cast<float>(windowHeight) : 1;
}

Vec2 SdlPointerInput::FromWindowPoint(float x, float y) const {
    return {x * m_ScaleX, m_PixelHeight - y * m_ScaleY};
}

Vec2 SdlPointerInput::FromTouch(float x, float y) const {
    // SDL gives touches as fractions of the window, so they scale by the pixel size: y 0.25 on a
    // height of 1000 becomes 750 from the bottom.
    return {x * m_PixelWidth, m_PixelHeight - y * m_PixelHeight};
}

bool SdlPointerInput::held() const {
    // The newest queued state counts, not the one the engine last saw; otherwise a release
    // arriving in the same frame as its press would be taken for a repeat.
    return m_Pending.empty() ? m_Published.held : m_Pending.back().held;
}

Vec2 SdlPointerInput::position() const {
    return m_Pending.empty() ? m_Published.position : m_Pending.back().position;
}

void SdlPointerInput::Press(Vec2 position) {
    // A press while already held only moves the pointer, so two equal held states never stand next
    // to each other in the queue.
    if (held()) {
        Move(position);
        return;
    }
    m_Pending.push_back({true, position});
    // The ninth entry removes the two oldest and leaves seven. A press and a release go together,
    // so the alternation with the published state holds.
    while (m_Pending.size() > kMaxPending)
        m_Pending.erase(m_Pending.begin(), m_Pending.begin() + 2);
}

void SdlPointerInput::Release(Vec2 position) {
    if (!held()) {
        Move(position);
        return;
    }
    m_Pending.push_back({false, position});
    while (m_Pending.size() > kMaxPending)
        m_Pending.erase(m_Pending.begin(), m_Pending.begin() + 2);
}

void SdlPointerInput::LiftPointer() {
    // Without this, Handle would go on waiting for the old finger and ignore each new one.
    m_FingerDown = false;
    Release(position());
}

void SdlPointerInput::Move(Vec2 position) {
    // A move adds no entry, so many moves in one frame cost no extra frames; it updates the newest
    // state.
    if (m_Pending.empty())
        m_Published.position = position;
    else
        m_Pending.back().position = position;
}

bool SdlPointerInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                Press(
                    FromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            else
                Release(
                    FromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            // While a finger leads, a real mouse moving must not pull the pointer away from it.
            if (event.motion.which == SDL_TOUCH_MOUSEID || m_FingerDown)
                return true;
            Move(FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || m_FingerDown)
                return true;
            m_FingerDown = true;
            m_Finger = event.tfinger.fingerId;
            Press(FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && m_FingerDown &&
                event.tfinger.fingerId == m_Finger)
                Move(FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && m_FingerDown &&
                event.tfinger.fingerId == m_Finger) {
                m_FingerDown = false;
                Release(FromTouch(event.tfinger.x, event.tfinger.y));
            }
            return true;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    if (!event.key.repeat)
                        m_Back = true;
                    return true;
                case SDLK_BACKSPACE:
                    // While an input method composes, backspace edits the composition, not the field.
                    if (m_Composition.empty())
                        ++m_Backspaces;
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (!event.key.repeat && m_Composition.empty())
                        m_Submit = true;
                    return true;
                default:
                    // With no field focused SDL's text input is off (so that a phone shows no keyboard) and
                    // no text events come: a letter key is then typed here, for keyboard play on a desktop.
                    // The key code follows the keyboard's layout.
                    if (!SDL_IsTextInputActive() && !event.key.repeat && event.key.keysym.sym >= SDLK_a &&
                        event.key.keysym.sym <= SDLK_z)
                        m_Text += static_cast<char>('a' + (event.key.keysym.sym - SDLK_a));
                    return true;
            }
        case SDL_TEXTINPUT:
            m_Text += event.text.text;
            m_Composition.clear();
            return true;
        case SDL_TEXTEDITING:
            m_Composition = event.edit.text;
            return true;
        default:
            return false;
    }
}

void SdlPointerInput::Publish(Input& input) {
    if (!m_Pending.empty()) {
        // One change per call: a press and release queued together take two calls, while text and
        // keys below go out at once.
        m_Published = m_Pending.front();
        m_Pending.pop_front();
    }
    input.SetPointer(m_Published.held, m_Published.position);
    if (m_Back)
        input.PressBack();
    if (!m_Text.empty())
        input.AddTypedText(m_Text);
    for (int i = 0; i < m_Backspaces; ++i)
        input.AddBackspace();
    if (m_Submit)
        input.AddSubmit();
    // These are one-frame events and are reset. The composition stays, since it lasts until SDL
    // commits or changes it.
    m_Back = false;
    m_Text.clear();
    m_Backspaces = 0;
    m_Submit = false;
}

}  // namespace engine
