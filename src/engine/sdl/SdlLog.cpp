#include "engine/sdl/SdlLog.h"

#include <SDL.h>

#include <string>

namespace engine {

void SdlLog::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && !showInfo)
        return;
    const std::string text(line);
    // The text is passed as an argument, never as the format: a '%' in a word or a path stays a '%'.
    switch (level) {
        case LogLevel::Info:
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
            break;
        case LogLevel::Warning:
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
            break;
        case LogLevel::Error:
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
            break;
    }
}

}  // namespace engine
