// Every SDL test runs without a display or a sound card unless the caller chose drivers: the dummy video
// driver with the software renderer draws into memory (and, unlike the offscreen driver, loads no EGL).
#include <cstdlib>

namespace {
const bool kDriversChosen = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
