// Arbitrary text as grid files: loading a grid (forced or drawn, whole or cut off, with the fallback to any
// readable grid) must never read out of bounds or crash, and a grid it accepts must be a real one.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHarness.h"
#include "core/CGlobalVar.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessApp.h"
#include "game/CGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHarness& harness = GetHarness();
    // The forced grid lives on the singleton, whose host object needs an engine; never destroyed, so that
    // it does not outlive, at exit, the engine-wide lists it unregisters from.
    static engine::HeadlessApp& app = *new engine::HeadlessApp(harness.services);
    (void)app;
    harness.services.log.lines.clear();
    FuzzedDataProvider input(data, size);

    const int dictionary = input.ConsumeIntegralInRange(0, 2);
    const int forcedFile = input.ConsumeIntegralInRange(-1, 1);
    const int forcedGrid = input.ConsumeIntegralInRange(-1, 40);
    // Also out-of-range minimum lengths, as a damaged store holds them.
    settings::Write(settings::kWordLengthMin, input.ConsumeIntegralInRange(0, 12));
    const std::string second = input.ConsumeRandomLengthString(400);
    const std::string first = input.ConsumeRemainingBytesAsString();

    const auto dict = static_cast<CGlobalVar::EDictionary>(dictionary);
    harness.resources->texts.clear();
    harness.resources->texts[CGrid::GridFilePath(dict, 0)] = first;
    harness.resources->texts[CGrid::GridFilePath(dict, 1)] = second;
    CGlobalVar::m_Dictionary = dict;
    if (CGlobalVar* global = CGlobalVar::Instance()) {
        global->SetForcedLanguageDictionary(dictionary);
        global->SetForcedGridFile(forcedFile);
        global->SetForcedGridNumInFile(forcedGrid);
    }

    CGrid grid;
    if (!grid.LoadGridRandom())
        return 0;
    const std::string letters = grid.GetLettersAsString();
    if (letters.size() != CGrid::kNbCells ||
        !std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        std::abort();
    // Every listed solution of two letters or more is a word of the grid.
    for (const std::string& word : grid.m_Solutions) {
        if (word.size() >= 2 && !grid.CheckWord(word))
            std::abort();
    }
    return 0;
}
