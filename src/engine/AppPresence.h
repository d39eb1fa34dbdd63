#pragma once
// Whether the player can see the app: it leaves their sight when its window loses the focus or is
// minimized, or when a phone sends it to the background, and comes back when the window has the focus
// again or the app returns to the foreground. The backends report these; game code listens (the play scene
// pauses a running game). Main thread only.
//
//   engine::AppPresence::Left().AddListener(*this, [this] { OnPause(); });

#include "engine/Event.h"

namespace engine {

class AppPresence {
public:
    static Event<>& Left();
    static Event<>& Back();

    // Called by a backend. Leaving may be reported twice in a row (the focus lost, then the window
    // minimized): listeners act on the state they find, they do not toggle. With an engine running, this
    // is the engine's one path (Engine::SetApplicationPaused): components hear OnApplicationPause, the
    // sound is held or resumed (once per change), and then these events fire.
    static void ReportLeft();
    static void ReportBack();
};

}  // namespace engine
