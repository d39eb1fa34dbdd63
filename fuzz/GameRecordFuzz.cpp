// Arbitrary text as stored game records: reading one must never crash, a record read and written back
// must read back the same (or a re-saved record would drift), and the top-ten table filled with such
// texts must still take a new game in a sound slot.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHarness.h"
#include "core/CGameRecords.h"
#include "core/CHighScore.h"
#include "core/SettingsKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHarness& harness = GetHarness();
    harness.services.log.lines.clear();
    FuzzedDataProvider input(data, size);
    const int newScore = input.ConsumeIntegralInRange(-2, 400);
    std::string slots[settings::kTopGameSlots];
    for (std::string& slot : slots)
        slot = input.ConsumeRandomLengthString(120);
    const std::string text = input.ConsumeRemainingBytesAsString();

    CHighScore record;
    record.Set(text);
    const std::string written = record.GetString();
    CHighScore again;
    again.Set(written);
    if (again.GetString() != written)
        std::abort();

    settings::EraseAll();
    for (int slot = 0; slot < settings::kTopGameSlots; ++slot)
        settings::WriteTopGame(slot, slots[slot]);
    const CGameRecords::TopTen table = CGameRecords::ReadTopTen();
    const int chosen = CGameRecords::ChooseSlot(table, newScore);
    if (chosen < -1 || chosen >= settings::kTopGameSlots)
        std::abort();
    const int writtenSlot =
        CGameRecords::UpdateAtTimeOver({newScore, newScore, 1, 2, 0, "ABCDEFGHIJKLMNOP", 180});
    if (writtenSlot != (newScore > 0 ? chosen : -1))
        std::abort();
    return 0;
}
