// The CPU cost of every frame of a whole game on the SDL backend, drawn: start-up, the waiting board, the
// first touch that reveals the letters, 200 words traced one by one, time over, the solutions dialog
// opened and scrolled, on the French grid with the most solutions. Prints the median, the 99th percentile
// and the slowest frame of our thread, with the moment the slowest frame belongs to, and the same figures
// for each moment. Without a display it draws with SDL's software renderer, so it runs anywhere.
//
//   build/release/bench/sdl/bench_sdl_whole_game

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "core/CGlobalVar.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "engine/store/InMemoryStore.h"
#include "scenes/SceneRegistry.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct BiggestGrid {
    int file = -1;
    int number = -1;
    std::vector<std::string> solutions;
};

// The French grid with the most solutions in the built data (grid files hold a letters line and a
// solutions line per grid).
BiggestGrid FindBiggestFrenchGrid(const fs::path& resources) {
    BiggestGrid best;
    for (int file = 0;; ++file) {
        std::ifstream in(resources / "grids-fr" / ("allgrids_" + std::to_string(file)));
        if (!in)
            break;
        std::string letters, solutions;
        for (int number = 0; std::getline(in, letters) && std::getline(in, solutions); ++number) {
            std::istringstream words(solutions);
            std::vector<std::string> list;
            for (std::string w; words >> w;)
                list.push_back(w);
            if (list.size() > best.solutions.size())
                best = {file, number, std::move(list)};
        }
    }
    return best;
}

struct Moment {
    std::string name;
    std::size_t firstFrame;
};

struct Figures {
    double median = 0, p99 = 0, worst = 0;
    std::size_t worstIndex = 0;
};

Figures FiguresOf(const std::vector<double>& frames, std::size_t begin, std::size_t end) {
    Figures f;
    if (begin >= end)
        return f;
    std::vector<double> sorted(frames.begin() + static_cast<std::ptrdiff_t>(begin),
                               frames.begin() + static_cast<std::ptrdiff_t>(end));
    const auto worst = std::max_element(sorted.begin(), sorted.end());
    f.worst = *worst;
    f.worstIndex = begin + static_cast<std::size_t>(worst - sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    f.median = sorted[sorted.size() / 2];
    f.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    return f;
}

void BM_WholeGame(benchmark::State& state) {
    bench::UseOffscreenDriversWithoutDisplay();
    const fs::path resources = VORKAL_RESOURCES_DIR;
    const BiggestGrid grid = FindBiggestFrenchGrid(resources);
    if (grid.solutions.size() < 200) {
        state.SkipWithError("needs the built French grids (a grid of at least 200 solutions)");
        return;
    }

    for (auto _ : state) {
        const std::uint64_t startedAt = SDL_GetPerformanceCounter();
        SdlServicesConfig config;
        config.resourcesDir = resources;
        config.language = "fr";
        config.seed = 1;
        config.virtualClock = true;
        auto store = std::make_unique<InMemoryStore>();
        store->SetInt(settings::kGameLength.name, 60);
        SdlServices services(config, std::move(store), nullptr);
        SdlWindowOptions options;
        options.vsync = false;
        options.alwaysDraw = true;
        options.startedAt = startedAt;
        std::string error;
        std::unique_ptr<SdlApp> app = SdlApp::Open(services, options, error);
        if (!app) {
            state.SkipWithError(("no window: " + error).c_str());
            return;
        }
        scenes::RegisterAll(app->engine());
        CGlobalVar::Instance()->SetForcedLanguageDictionary(0);
        CGlobalVar::Instance()->SetForcedGridFile(grid.file);
        CGlobalVar::Instance()->SetForcedGridNumInFile(grid.number);

        std::ostringstream log;
        ScriptRunner runner(*app, {scenes::TracePathOnPlayGrid}, log);
        std::vector<Moment> moments;
        auto begin = [&](std::string name) {
            moments.push_back({std::move(name), app->frameCpuMs().size()});
        };
        auto run = [&](const std::string& line) {
            if (!runner.RunLine(line))
                state.SkipWithError(("script line failed: " + line + "\n" + log.str()).c_str());
        };

        begin("start-up");
        run("scene boardgame");
        run("frames 1");
        const double firstFrameMs = app->firstFrameMs();
        begin("waiting board");
        run("frames 60");
        begin("first touch");
        run("tap UIButtonTouchOnStart");
        run("frames 10");
        begin("tracing 199 words");
        for (std::size_t i = 0; i < 199; ++i)
            run("trace " + grid.solutions[i]);
        // The longest found-words list the game draws in this run.
        begin("the 200th word");
        run("trace " + grid.solutions[199]);
        begin("countdown to time over");
        run("wait 62000");
        begin("opening the solutions");
        run("tap DlgResult/ButtonSeeSolutions");
        run("frames 5");
        begin("solutions scrolled");
        // A finger drag up the solutions list (screen pixels, origin bottom-left), then its inertia.
        run("down 270 200");
        for (int i = 1; i <= 20; ++i)
            run("move 270 " + std::to_string(200 + 14 * i));
        run("up");
        run("frames 120");
        begin("end");

        const std::vector<double>& frames = app->frameCpuMs();
        const Figures all = FiguresOf(frames, 0, frames.size());
        std::string worstMoment;
        for (std::size_t m = 0; m + 1 < moments.size(); ++m) {
            const Figures f = FiguresOf(frames, moments[m].firstFrame, moments[m + 1].firstFrame);
            std::printf("  %-26s %5zu frames  median %6.2f ms  p99 %6.2f ms  slowest %6.2f ms\n",
                        moments[m].name.c_str(), moments[m + 1].firstFrame - moments[m].firstFrame, f.median,
                        f.p99, f.worst);
            if (all.worstIndex >= moments[m].firstFrame && all.worstIndex < moments[m + 1].firstFrame)
                worstMoment = moments[m].name;
        }
        // The slowest frames, each with its moment and its place in it: a spike that comes back at the
        // same place is ours, one that wanders from run to run is likelier the machine's.
        std::vector<std::size_t> order(frames.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        const std::size_t shown = std::min<std::size_t>(5, order.size());
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                          [&](std::size_t a, std::size_t b) { return frames[a] > frames[b]; });
        std::printf("  slowest frames:");
        for (std::size_t k = 0; k < shown; ++k) {
            std::size_t m = 0;
            while (m + 2 < moments.size() && order[k] >= moments[m + 1].firstFrame)
                ++m;
            std::printf("%s %.2f ms (%s #%zu)", k ? "," : "", frames[order[k]], moments[m].name.c_str(),
                        order[k] - moments[m].firstFrame);
        }
        std::printf("\n");
        if (const char* dump = std::getenv("VORKAL_FRAMES_FILE")) {
            // Every frame's cost, one a line, for a closer look at a run.
            std::ofstream out(dump);
            for (double ms : frames)
                out << ms << '\n';
        }
        std::printf(
            "  whole game: %zu frames, median %.2f ms, p99 %.2f ms, slowest %.2f ms (%s); first "
            "frame after %.1f ms; grid %d/%d with %zu solutions\n",
            frames.size(), all.median, all.p99, all.worst, worstMoment.c_str(), firstFrameMs, grid.file,
            grid.number, grid.solutions.size());
        state.counters["median_ms"] = all.median;
        state.counters["p99_ms"] = all.p99;
        state.counters["slowest_ms"] = all.worst;
        state.counters["first_frame_ms"] = firstFrameMs;
        state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", slowest: " + worstMoment);
    }
}
BENCHMARK(BM_WholeGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
