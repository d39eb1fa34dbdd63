#pragma once
// Opens links with SDL_OpenURL, which hands the address to the system's opener without a shell; a link
// that no program can open is reported in the log.
// Only web and mail addresses are opened: anything else (a local file, a custom scheme) is refused and
// logged, because parts of these addresses come from text the player typed.

#include <string>

#include "engine/platform/Services.h"

namespace engine {

class SdlBrowser final : public Browser {
public:
    void OpenUrl(std::string_view url) override;
    // The last address handed to OpenUrl (opened or refused), for scripted runs to check.
    const std::string& lastUrl() const { return m_LastUrl; }
    // Scripted runs record the addresses without starting the system's browser.
    bool openForReal = true;

private:
    std::string m_LastUrl;
};

// Whether the address is one the game may open: http, https or mailto, with no control characters.
bool IsOpenableUrl(std::string_view url);

// On a Linux desktop SDL hands links to xdg-open and reports success even when that program is not
// installed. Whether an executable xdg-open is in one of the folders of `searchPath` (as $PATH).
bool HasLinkOpener(std::string_view searchPath);

}  // namespace engine
