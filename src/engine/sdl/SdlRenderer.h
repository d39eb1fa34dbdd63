#pragma once
// Draws the loaded scenes with SDL_Renderer into the window's drawable (pixels, origin at the top-left;
// the engine's screen has its origin at the bottom-left, so y is flipped here and nowhere else).

#include <SDL.h>

#include <string>

namespace engine {

class Engine;
class SdlFonts;

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws one frame of the engine's scenes. `composition` is the text an input method is composing,
    // shown after the focused field's text.
    void Draw(Engine& engine, int pixelWidth, int pixelHeight, const std::string& composition);
    // Turns SDL text input (and the on-screen keyboard) on while an input field has the focus.
    void UpdateTextInput(SDL_Window* window);

private:
    SDL_Renderer* m_Renderer;
    SdlFonts& m_Fonts;
    int m_PixelHeight = 0;
};

}  // namespace engine
