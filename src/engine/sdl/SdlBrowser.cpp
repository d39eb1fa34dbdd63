/*
 * Checks an address, then hands it to the system's opener. The address is recorded before any
 * check, and the check runs before the scripted-run exit, so a scripted run sees refusals as a
 * real one does.
 */
#include "engine/sdl/SdlBrowser.h"

#include <SDL.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {

bool IsOpenableUrl(std::string_view url) {
    std::string scheme;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos)
        return false;
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool web = (scheme == "http" || scheme == "https") && url.substr(colon).starts_with("://") &&
                     url.size() > colon + 3;
    const bool mail = scheme == "mailto" && url.size() > colon + 1;
    if (!web && !mail)
        return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control
    // characters.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

bool HasLinkOpener(std::string_view searchPath) {
    std::size_t start = 0;
    // The <= lets a trailing colon count as an empty entry: for "/bin:" the second pass starts at
    // 5, the size, and checks the current folder.
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string_view::npos)
            end = searchPath.size();
        // An empty entry is the current folder, as for the shell.
        const std::string folder(end > start ? searchPath.substr(start, end - start) : ".");
        const std::string program = folder + "/xdg-open";
        if (access(program.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

void SdlBrowser::OpenUrl(std::string_view url) {
    m_LastUrl = std::string(url);
    if (!IsOpenableUrl(url)) {
        LogWarning("Refused to open a link that is not a web or mail address: " + std::string(url));
        return;
    }
    // A string_view need not end in a null, which SDL_OpenURL's C string requires.
    const std::string address(url);
    if (!openForReal) {
        LogInfo("Scripted run: not opening " + address);
        return;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    const char* searchPath = std::getenv("PATH");
    if (!HasLinkOpener(searchPath ? searchPath : "/usr/bin:/bin")) {
        LogWarning("Could not open " + address + ": no program to open links is installed (xdg-open)");
        return;
    }
#endif
    if (SDL_OpenURL(address.c_str()) != 0)
        LogWarning("Could not open " + address + ": " + SDL_GetError());
}

}  // namespace engine
