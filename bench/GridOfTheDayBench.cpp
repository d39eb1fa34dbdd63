// What the main menu's GRID OF THE DAY and code buttons cost on the built data: the day's board counts
// every grid file of the dictionary (each file read once), a code reads the one file it names. Both run
// once per tap, never per frame.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/headless/HeadlessServices.h"
#include "game/GridCatalogue.h"
#include "game/GridOfTheDay.h"

namespace {

using EDictionary = CGlobalVar::EDictionary;

struct BuiltData {
    engine::HeadlessServices services{VORKAL_RESOURCES_DIR};
    BuiltData() { services.Install(); }
};

void BM_BoardOfTheDay(benchmark::State& state) {
    BuiltData data;
    const auto dictionary = static_cast<EDictionary>(state.range(0));
    if (GridCatalogue::Count(dictionary).TotalGrids() == 0) {
        state.SkipWithError("no grids built in " VORKAL_RESOURCES_DIR);
        return;
    }
    int day = 20810;
    for (auto _ : state)
        benchmark::DoNotOptimize(grid_of_the_day::BoardOfDay(dictionary, day++));
}
BENCHMARK(BM_BoardOfTheDay)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CodeLooksUpItsFile(benchmark::State& state) {
    BuiltData data;
    const auto dictionary = static_cast<EDictionary>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(GridCatalogue::CountGridsInFile(dictionary, 3));
}
BENCHMARK(BM_CodeLooksUpItsFile)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
