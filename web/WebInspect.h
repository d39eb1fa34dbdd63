#pragma once
// What the browser tests read of the running game (exported to the page as _vorkal_inspect).

namespace engine {
class SdlApp;
}

namespace web {

// The app the page runs; the inspection answers nothing before it is set.
void InspectApp(engine::SdlApp* app);

}  // namespace web
