#pragma once
// Moving the app to the background: the window is minimized (on Android, SDL's activity goes back).

#include <SDL.h>

#include "engine/platform/Services.h"

namespace engine {

class SdlActivity final : public Activity {
public:
    void SetWindow(SDL_Window* window) { m_Window = window; }
    void MoveTaskToBack() override;
    // How many times the app was sent to the background, for scripted runs to check.
    int timesMovedToBack() const { return m_TimesMovedToBack; }

private:
    int m_TimesMovedToBack = 0;
    SDL_Window* m_Window = nullptr;
};

}  // namespace engine
