/*
 * Settles the language once, at construction: a forced one is kept exactly as given, otherwise the
 * first usable SDL locale is cut down to its lower-case language part.
 */
#include "engine/sdl/SdlDevice.h"

#include <SDL.h>

#include <cctype>

namespace engine {

SdlDevice::SdlDevice(std::string forcedLanguage)
    : m_Language(forcedLanguage.empty() ? PreferredLanguage() : std::move(forcedLanguage)) {}

std::string PreferredLanguage() {
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language; ++l) {
            std::string code(l->language);
            // "C" and "POSIX" say nothing about the language.
            if (code.size() >= 2 && code != "C" && code != "POSIX") {
                for (char& c : code)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // "pt_br" becomes "pt"; without a separator, find_first_of gives npos and the
                // whole code stays.
                language = code.substr(0, code.find_first_of("_-"));
                break;
            }
        }
        SDL_free(locales);
    }
    return language.empty() ? "en" : language;
}

}  // namespace engine
