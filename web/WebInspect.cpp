#include "WebInspect.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <string>

#include "engine/script/ScriptRunner.h"
#include "engine/sdl/SdlApp.h"
#include "game/CCanvasGridUI.h"
#include "game/CGrid.h"
#include "game/Game.h"

namespace web {

namespace {

engine::SdlApp* g_App = nullptr;

// One word of the board with the screen points (engine pixels, origin bottom left) that trace it.
std::string WordOnBoard() {
    for (Game* game : engine::FindObjectsOfType<Game>()) {
        if (!game->m_Grid || !game->m_GridCanvasUI)
            continue;
        for (const std::string& word : game->m_Grid->m_Solutions) {
            if (word.size() < 3)
                continue;
            const auto points = game->m_GridCanvasUI->FindPathCentres(word);
            if (!points)
                continue;
            std::string path;
            for (const engine::Vec2& p : *points)
                path += fmt::format("{}[{:.1f},{:.1f}]", path.empty() ? "" : ",", p.x, p.y);
            return fmt::format("{{\"word\": \"{}\", \"points\": [{}]}}", word, path);
        }
    }
    return "null";
}

}  // namespace

void InspectApp(engine::SdlApp* app) {
    g_App = app;
}

}  // namespace web

// The scene as the script runner dumps it, the canvas in pixels and in CSS pixels, and a word to trace.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vorkal_inspect() {
    static std::string answer;
    engine::SdlApp* app = web::g_App;
    if (!app)
        return "null";
    int cssWidth = 0, cssHeight = 0;
    SDL_GetWindowSize(app->window(), &cssWidth, &cssHeight);
    answer = fmt::format(
        "{{\"pixelWidth\": {}, \"pixelHeight\": {}, \"cssWidth\": {}, \"cssHeight\": {}, \"word\": {}, "
        "\"scene\": {}}}",
        app->pixelWidth(), app->pixelHeight(), cssWidth, cssHeight, web::WordOnBoard(),
        engine::DumpSceneJson(app->engine()));
    return answer.c_str();
}
