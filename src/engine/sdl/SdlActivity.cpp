/*
 * Counts each request to leave the foreground, even without a window to minimize.
 */
#include "engine/sdl/SdlActivity.h"

namespace engine {

void SdlActivity::MoveTaskToBack() {
    ++m_TimesMovedToBack;
    if (m_Window)
        SDL_MinimizeWindow(m_Window);
}

}  // namespace engine
