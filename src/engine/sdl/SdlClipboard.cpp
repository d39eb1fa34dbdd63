#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// SDL keeps the text to itself in the browser: the page's clipboard is the browser's own. Copying is
// asynchronous there; a refusal (no permission, no secure page) is reported on the console.
EM_JS(int, VorkalCopyToBrowserClipboard, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText)
        return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(error) {
        console.warn('Vorkal: could not copy to the clipboard: ' + error);
    });
    return 1;
});
#endif

namespace engine {

bool SdlClipboard::SetText(std::string_view text) {
    m_Text = std::string(text);
    if (!useSystem)
        return true;
#ifdef __EMSCRIPTEN__
    if (!VorkalCopyToBrowserClipboard(m_Text.c_str())) {
        LogWarning("Could not copy to the clipboard: the browser offers none to this page");
        return false;
    }
#endif
    if (SDL_SetClipboardText(m_Text.c_str()) != 0) {
        LogWarning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlClipboard::GetText() {
    if (!useSystem)
        return m_Text;
    if (!SDL_HasClipboardText())
        return {};
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace engine
