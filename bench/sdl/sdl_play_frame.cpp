// The CPU cost of one frame of the play scene on the SDL backend (game update and drawing, not the wait for
// the display) with 20 and with 200 words in the found-words list, and with 200 words while the feedback of
// an accepted word runs all the time (dice pulsing, score counting, a word flying, the trace line drawn).
// Reports the median and the 99th percentile over 1,000 frames. Without a display it draws with SDL's
// software renderer (everything on the CPU); under X11 (xvfb-run) with the renderer SDL picks.
//
//   build/release/bench/sdl/bench_sdl_play_frame            # resources of the build, else the fixtures

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "engine/store/InMemoryStore.h"
#include "game/CCanvasGridUI.h"
#include "game/Game.h"
#include "game/Mouse.h"
#include "presentation/CPlayFeedback.h"
#include "presentation/CTraceLine.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/SceneRegistry.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

void BM_PlaySceneFrame(benchmark::State& state) {
    const int words = static_cast<int>(state.range(0));
    const bool animate = state.range(1) != 0;
    SdlServices services(bench::PlayConfig(), std::make_unique<InMemoryStore>(), nullptr);
    SdlWindowOptions options;
    options.vsync = false;
    options.alwaysDraw = true;
    bench::Board board = bench::OpenBoardWithWords(state, services, options, words);
    if (!board.app)
        return;
    std::unique_ptr<SdlApp>& app = board.app;
    for (int i = 0; i < 30; ++i)
        app->Frame();

    Game* game = FindObjectsOfType<Game>().empty() ? nullptr : FindObjectsOfType<Game>().front();
    if (animate && (!game || !game->m_Feedback || !game->m_Tracer || !game->m_Tracer->m_TraceLine)) {
        state.SkipWithError("the play scene has no feedback in motion");
        return;
    }
    // Five dice across the grid and a finger between the last two, for the line.
    std::vector<CCell*> path;
    if (animate) {
        for (int k : {0, 1, 5, 6, 10})
            path.push_back(&game->m_GridCanvasUI->m_CellsArray[static_cast<std::size_t>(k)]);
    }
    const Vec2 finger = (path.empty() ? Vec2{} : path.back()->m_CenterPosition + Vec2{40, 40});
    const std::string flying = bench::WordFor(words - 1);

    const std::size_t before = app->frameCpuMs().size();
    for (auto _ : state) {
        if (animate && !game->m_Feedback->Busy()) {
            game->m_Feedback->OnWordAccepted(path);
            game->m_Feedback->CountScore(0, 50);
            game->m_Feedback->FlyWordToList(flying);
            game->m_Feedback->ShakeMessage();
        }
        if (animate)
            game->m_Tracer->m_TraceLine->Show(path, finger);
        app->Frame();
    }
    std::vector<double> frames(app->frameCpuMs().begin() + static_cast<std::ptrdiff_t>(before),
                               app->frameCpuMs().end());
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    state.counters["words"] = board.list->m_NbWordsFound;
    state.SetLabel(SDL_GetCurrentVideoDriver());
}
// 20 and 200 words: a long list costs what it shows, so the two should be within a few per cent. The third
// keeps an accepted word's feedback going over the 200 words.
BENCHMARK(BM_PlaySceneFrame)
    ->ArgNames({"words", "animated"})
    ->Args({20, 0})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
