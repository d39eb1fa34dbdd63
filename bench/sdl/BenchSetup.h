#pragma once
// What the SDL benchmarks share: drivers that work without a display, and the data to run on.

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace bench {

// Without a display, SDL's dummy video driver and software renderer (everything on the CPU); under X11
// (xvfb-run) the renderer SDL picks. No sound device either way.
inline void UseOffscreenDriversWithoutDisplay() {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The build's data when it was built, else the play fixtures.
inline std::filesystem::path PlayResources() {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::path(VORKAL_RESOURCES_DIR) / "letters", ec))
        return VORKAL_RESOURCES_DIR;
    return std::filesystem::path(VORKAL_TEST_FIXTURES) / "play";
}

}  // namespace bench
