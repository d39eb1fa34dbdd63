// What a still frame of the play scene costs on the SDL backend: the game's update and the draw signature
// that finds nothing changed, so nothing is drawn (median and 99th percentile over 1,000 frames), and the
// signature alone, with 20 and with 200 words in the found-words list. Deciding not to draw must cost far
// less than drawing (bench_sdl_play_frame). Without a display it runs on SDL's dummy driver.
//
//   build/release/bench/sdl/bench_sdl_still_frame            # resources of the build, else the fixtures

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
#include "engine/render/DrawSignature.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "engine/store/InMemoryStore.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/SceneRegistry.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The waiting board in a window, with `words` found and everything settled; null (the benchmark skipped)
// when it cannot be had.
std::unique_ptr<SdlApp> OpenStillBoard(benchmark::State& state, SdlServices& services, int words) {
    SdlWindowOptions options;
    options.vsync = false;
    bench::Board board = bench::OpenBoardWithWords(state, services, options, words);
    if (!board.app)
        return nullptr;
    for (int i = 0; i < 120; ++i)
        board.app->Frame();
    state.counters["words"] = board.list->m_NbWordsFound;
    return std::move(board.app);
}

void BM_StillFrame(benchmark::State& state) {
    SdlServices services(bench::PlayConfig(), std::make_unique<InMemoryStore>(), nullptr);
    std::unique_ptr<SdlApp> app = OpenStillBoard(state, services, static_cast<int>(state.range(0)));
    if (!app)
        return;
    const std::int64_t drawnBefore = app->pacer().framesDrawn();
    const std::size_t before = app->frameCpuMs().size();
    for (auto _ : state)
        app->Frame();
    std::vector<double> frames(app->frameCpuMs().begin() + static_cast<std::ptrdiff_t>(before),
                               app->frameCpuMs().end());
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    // Should be 0: a still board draws nothing.
    state.counters["drawn"] = static_cast<double>(app->pacer().framesDrawn() - drawnBefore);
    state.SetLabel(SDL_GetCurrentVideoDriver());
}
BENCHMARK(BM_StillFrame)->Arg(20)->Arg(200)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_DrawSignature(benchmark::State& state) {
    SdlServices services(bench::PlayConfig(), std::make_unique<InMemoryStore>(), nullptr);
    std::unique_ptr<SdlApp> app = OpenStillBoard(state, services, static_cast<int>(state.range(0)));
    if (!app)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawSignature(app->pixelWidth(), app->pixelHeight()));
}
BENCHMARK(BM_DrawSignature)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
