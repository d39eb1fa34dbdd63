/*
 * Wraps SDL's counter, preference folder and shutdown behind standard C++ types.
 */
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>

namespace engine {

std::uint64_t SdlTimestamp() {
    return SDL_GetPerformanceCounter();
}

std::filesystem::path SdlUserDataFolder(const char* organisation, const char* application,
                                        std::string& error) {
    char* folder = SDL_GetPrefPath(organisation, application);
    if (!folder) {
        error = SDL_GetError();
        return {};
    }
    std::filesystem::path path(folder);
    // SDL allocated the string, so SDL_free releases it, once the path holds its own copy.
    SDL_free(folder);
    return path;
}

void SdlQuit() {
    SDL_Quit();
}

}  // namespace engine
