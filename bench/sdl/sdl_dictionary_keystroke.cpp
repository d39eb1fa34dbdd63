// A keystroke on the dictionary page, end to end, with the game's font measuring the texts (SDL_ttf, as
// in the game; nothing is drawn, drawing is the frame's own cost). See ../PageKeystrokes.h for what is
// typed and what is reported.
//
//   build/release/bench/sdl/bench_sdl_dictionary_keystroke

#include "../PageKeystrokes.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlResources.h"
#include "engine/sdl/SdlTextMeasurer.h"

namespace {

void BM_DictionaryPageKeystrokeWithFont(benchmark::State& state) {
    // The font is read the way the game reads it, through SDL's file layer.
    engine::SdlResources resources(page_keystrokes::Resources().string());
    engine::SdlFonts fonts(resources);
    if (!fonts.available()) {
        state.SkipWithError("no font");
        return;
    }
    engine::SdlTextMeasurer measurer(fonts);
    page_keystrokes::Run(state, [&] { engine::GetServices().textMeasurer = &measurer; });
}
BENCHMARK(BM_DictionaryPageKeystrokeWithFont)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
