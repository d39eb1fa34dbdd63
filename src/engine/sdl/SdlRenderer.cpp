#include "engine/sdl/SdlRenderer.h"

#include "engine/Engine.h"
#include "engine/sdl/SdlFonts.h"

namespace engine {

namespace {
// A calm warm grey behind everything a scene does not cover.
constexpr SDL_Color kBackground{250, 248, 239, 255};
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts) : m_Renderer(renderer), m_Fonts(fonts) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Draw(Engine& engine, int pixelWidth, int pixelHeight, const std::string& composition) {
    (void)engine;
    (void)pixelWidth;
    (void)composition;
    m_PixelHeight = pixelHeight;
    SDL_SetRenderDrawColor(m_Renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(m_Renderer);
}

void SdlRenderer::UpdateTextInput(SDL_Window* window) {
    (void)window;
}

}  // namespace engine
