// What checking the settings file costs when the game opens it: the quick check against the full
// integrity check (which also verifies that rows are in key order) on a store of the size a player's
// store has (the settings, the totals and ten records: two 4 KB pages), and the whole opening.
// Each iteration opens the file afresh, as the game does once a run.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/CGameRecords.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

struct StoreFile {
    fs::path folder = fs::temp_directory_path() / ("vorkal-bench-store-" + std::to_string(::getpid()));
    fs::path file = folder / "settings.db";
    engine::HeadlessServices services;

    StoreFile() {
        fs::create_directories(folder);
        services.Install();
        services.UseStore(engine::SqliteStore::Open(file));
        for (int key = 0; key < 6; ++key)
            settings::Write(settings::kSound, key % 2);
        for (int game = 1; game <= 25; ++game)
            CGameRecords::UpdateAtTimeOver({game * 3, game, game % 10, game * 7, 1, "SONTEROSEDANTENS", 180});
        services.UseStore(nullptr);
    }
    ~StoreFile() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

StoreFile& File() {
    static StoreFile file;
    return file;
}

int RunCheck(sqlite3* db, const char* pragma) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows += sqlite3_column_text(statement, 0) != nullptr;
    sqlite3_finalize(statement);
    return rows;
}

// range(0) = 1: a fresh connection each time, as at the game's start (the open and close included);
// 0: the check alone, on a connection kept open.
void Check(benchmark::State& state, const char* pragma) {
    const fs::path& file = File().file;
    const bool fresh = state.range(0) == 1;
    sqlite3* kept = nullptr;
    if (!fresh)
        sqlite3_open_v2(file.c_str(), &kept, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3* db = kept;
        if (fresh)
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        benchmark::DoNotOptimize(RunCheck(db, pragma));
        if (fresh)
            sqlite3_close(db);
    }
    sqlite3_close(kept);
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

void BM_QuickCheck(benchmark::State& state) {
    Check(state, "PRAGMA quick_check");
}
BENCHMARK(BM_QuickCheck)->Arg(0)->Arg(1);

void BM_IntegrityCheck(benchmark::State& state) {
    Check(state, "PRAGMA integrity_check");
}
BENCHMARK(BM_IntegrityCheck)->Arg(0)->Arg(1);

// Opening with SqliteStore: the check, the read-only probe, the log settings, the table and statements.
void BM_OpenStore(benchmark::State& state) {
    const fs::path& file = File().file;
    for (auto _ : state) {
        std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(file);
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(BM_OpenStore);

}  // namespace

BENCHMARK_MAIN();
