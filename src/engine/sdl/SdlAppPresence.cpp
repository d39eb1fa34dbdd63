/*
 * Folds two kinds of SDL event, the app life cycle of phones and the window focus and minimize
 * events of desktops, into one pair of left and back reports. One departure can be reported more
 * than once, since leaving for the background raises two events here.
 */
#include "engine/sdl/SdlAppPresence.h"

#include "engine/AppPresence.h"

namespace engine {

void ReportAppPresence(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            AppPresence::ReportLeft();
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            AppPresence::ReportBack();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    AppPresence::ReportLeft();
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    AppPresence::ReportBack();
                    return;
                default:
                    return;
            }
        default:
            return;
    }
}

}  // namespace engine
