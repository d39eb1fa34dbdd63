// A keystroke on the dictionary page, end to end, on the headless backend (the text measurer's fixed
// metrics); bench/sdl/sdl_dictionary_keystroke measures the same with the game's font. See
// PageKeystrokes.h for what is typed and what is reported.
//
//   build/release/bench/bench_PageDictionaryBench

#include "PageKeystrokes.h"

namespace {

void BM_DictionaryPageKeystroke(benchmark::State& state) {
    page_keystrokes::Run(state, [] {});
}
BENCHMARK(BM_DictionaryPageKeystroke)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
