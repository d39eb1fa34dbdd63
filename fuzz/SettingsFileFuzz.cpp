// Arbitrary bytes as the settings file (and as the write-ahead log left beside it): opening it must never
// crash and always give a store that reads and writes, whether the file is healthy, damaged, foreign or
// read-only; a game's result written to it must read back whole.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzHarness.h"
#include "core/CGameRecords.h"
#include "core/SettingsKeys.h"
#include "engine/store/InMemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, on a memory file system when there is one: every input is a new file.
const fs::path& Folder() {
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path made = base / ("vorkal-settings-fuzz-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHarness& harness = GetHarness();
    harness.services.log.lines.clear();
    FuzzedDataProvider input(data, size);
    const bool withLog = input.ConsumeBool();
    const std::string log = withLog ? input.ConsumeRandomLengthString(8192) : std::string();
    const std::string file = input.ConsumeRemainingBytesAsString();

    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), ec))
        fs::remove_all(entry.path(), ec);
    const fs::path path = Folder() / "settings.db";
    Write(path, file);
    if (withLog)
        Write(fs::path(path.string() + "-wal"), log);

    {
        std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(path);
        if (!store)
            std::abort();
        harness.services.UseStore(std::move(store));
    }
    // Every key the game reads, then a game's result, which must land whole.
    for (const settings::IntKey* key :
         {&settings::kGameLength, &settings::kLettersOrientation, &settings::kWordLengthMin,
          &settings::kSortingMethod, &settings::kSound, &settings::kTotalGamesPlayed,
          &settings::kTotalWordsFound, &settings::kTotalPointsScored})
        settings::Read(*key);
    settings::Read(settings::kLanguage);
    CGameRecords::ReadTopTen();
    const int games = settings::Read(settings::kTotalGamesPlayed);
    const int slot = CGameRecords::UpdateAtTimeOver({7, 3, 1, 2, 1, "ABCDEFGHIJKLMNOP", 120});
    if (games < 2147483647 && settings::Read(settings::kTotalGamesPlayed) != games + 1)
        std::abort();
    if (slot >= 0 && CGameRecords::ReadTopTen()[static_cast<std::size_t>(slot)].m_Score != 7)
        std::abort();
    // Closed before the next input replaces the file.
    harness.services.UseStore(std::make_unique<engine::InMemoryStore>());
    return 0;
}
