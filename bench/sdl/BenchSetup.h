#pragma once
// What the SDL benchmarks share: drivers that work without a display, the data to run on, and the play
// scene opened in a window with a list of found words.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/Engine.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/SceneRegistry.h"

namespace bench {

// Without a display, SDL's dummy video driver and software renderer (everything on the CPU); under X11
// (xvfb-run) the renderer SDL picks. No sound device either way.
inline void UseOffscreenDriversWithoutDisplay() {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The build's data when it was built, else the play fixtures.
inline std::filesystem::path PlayResources() {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::path(VORKAL_RESOURCES_DIR) / "letters", ec))
        return VORKAL_RESOURCES_DIR;
    return std::filesystem::path(VORKAL_TEST_FIXTURES) / "play";
}

// The services of a benchmark of the play scene: the drivers above, English, seed 1, the virtual clock.
inline engine::SdlServicesConfig PlayConfig() {
    UseOffscreenDriversWithoutDisplay();
    engine::SdlServicesConfig config;
    config.resourcesDir = PlayResources();
    config.language = "en";
    config.seed = 1;
    config.virtualClock = true;
    return config;
}

// A made-up word for list slot i: three to nine letters, all different words.
inline std::string WordFor(int i) {
    std::string word;
    for (int n = i + 26 * 26; n > 0; n /= 26)
        word += static_cast<char>('A' + n % 26);
    word += std::string(static_cast<std::size_t>(i % 5), 'E');
    return word;
}

struct Board {
    std::unique_ptr<engine::SdlApp> app;
    CanvasWordsFoundContainer* list = nullptr;
};

// The play scene in a window with `words` made-up words found, listed in the order found; an empty Board
// (the benchmark skipped with the reason) when it cannot be had.
inline Board OpenBoardWithWords(benchmark::State& state, engine::SdlServices& services,
                                const engine::SdlWindowOptions& options, int words) {
    std::string error;
    Board board;
    board.app = engine::SdlApp::Open(services, options, error);
    if (!board.app) {
        state.SkipWithError(("no window: " + error).c_str());
        return {};
    }
    scenes::RegisterAll(board.app->engine());
    if (!board.app->engine().HasScene("boardgame") || !board.app->engine().LoadSceneNow("boardgame")) {
        state.SkipWithError("no play scene in this build");
        return {};
    }
    board.app->Frame();
    for (CanvasWordsFoundContainer* c : engine::FindObjectsOfType<CanvasWordsFoundContainer>()) {
        if (c->gameObject().parent() &&
            c->gameObject().Path().find("ScrollViewWordsFound") != std::string::npos)
            board.list = c;
    }
    if (!board.list) {
        state.SkipWithError("the play scene has no found-words list");
        return {};
    }
    for (int i = 0; i < words; ++i)
        board.list->AddWord(WordFor(i), i == words - 1);
    board.list->SortBy(CanvasWordsFoundContainer::EOrder::Input);
    return board;
}

}  // namespace bench
