#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

namespace engine {

bool SdlClipboard::SetText(std::string_view text) {
    m_Text = std::string(text);
    if (!useSystem)
        return true;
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
