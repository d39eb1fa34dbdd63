// Kills a process that is writing settings at random moments and checks that nothing it reported as
// written is lost and that the file opens cleanly afterwards.

#include <signal.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "KilledChild.h"
#include "StoreTestFolder.h"
#include "engine/store/SqliteStore.h"

namespace {

constexpr int kRounds = 25;

TEST(SqliteStoreKillTest, EveryAcknowledgedWriteSurvivesAKillAtAnyMoment) {
    StoreTestFolder folder;
    std::mt19937 random(20261223);
    long totalAcks = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::filesystem::path roundFolder = folder / ("round" + std::to_string(round));
        const std::filesystem::path file = roundFolder / "settings.db";
        // Every third round the kill may land while the file is still being made.
        const bool afterFirstAck = round % 3 != 0;
        const int delayMs = std::uniform_int_distribution<int>(0, afterFirstAck ? 30 : 15)(random);
        const ChildRun run = RunAndKill(VORKAL_STORE_WRITER, file.string(), afterFirstAck, delayMs);
        ASSERT_EQ(run.exitSignal, SIGKILL) << "the writer ended on its own before the kill";
        totalAcks += static_cast<long>(run.acknowledged.size());

        ScopedLog scoped;
        std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(file);
        ASSERT_NE(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr);
        EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 0u);
        EXPECT_TRUE(StoreTestFolder::FilesStartingWith(roundFolder, "settings.db.corrupt").empty());

        for (long i : run.acknowledged) {
            const std::string n = std::to_string(i);
            ASSERT_EQ(store->GetString("Item_" + n, "lost"), "value-" + n);
        }
        // The write after the last report may have landed too, but nothing later.
        const long last = run.acknowledged.empty() ? -1 : run.acknowledged.back();
        const int counter = store->GetInt("Counter", -1);
        EXPECT_GE(counter, last);
        EXPECT_LE(counter, last + 1);
        EXPECT_FALSE(store->HasKey("Item_" + std::to_string(last + 2)));
    }
    // The rounds must have killed the writer in the middle of its work, not before it.
    EXPECT_GT(totalAcks, kRounds);
}

}  // namespace
