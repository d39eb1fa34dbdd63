#pragma once
// Turns SDL's window focus, minimize and background events into engine::AppPresence reports.

#include <SDL.h>

namespace engine {

// Reports the event when it is one of those; other events are left alone.
void ReportAppPresence(const SDL_Event& event);

}  // namespace engine
