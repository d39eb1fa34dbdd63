// Kills a process that is playing games at random moments: after every kill the totals and the top-ten
// table must agree with each other, that is each game's result is in the store whole or not at all.

#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "KilledChild.h"
#include "StoreTestFolder.h"
#include "core/CHighScore.h"
#include "core/SettingsKeys.h"
#include "engine/store/SqliteStore.h"

namespace {

constexpr int kKills = 60;

TEST(GameResultKillTest, TotalsAndRecordsAgreeAfterEveryKill) {
    StoreTestFolder folder;
    const std::filesystem::path file = folder / "settings.db";
    std::mt19937 random(20261225);
    long played = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " after game " + std::to_string(played));
        // Now and then the kill may land while the store is being opened.
        const bool afterFirstAck = kill % 5 != 0;
        const int delayMs = std::uniform_int_distribution<int>(0, afterFirstAck ? 25 : 10)(random);
        const ChildRun run = RunAndKill(VORKAL_GAME_RESULT_WRITER, file.string(), afterFirstAck, delayMs);
        ASSERT_EQ(run.exitSignal, SIGKILL) << "the writer ended on its own before the kill";

        ScopedLog scoped;
        std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(file);
        ASSERT_NE(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr);
        EXPECT_EQ(scoped.log.Count(engine::LogLevel::Error), 0u);
        // What the killed run left in the write-ahead log is folded into the file at opening.
        std::error_code ec;
        EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal", ec), 0u);

        // Every reported game is there; the one being written at the kill may be too, nothing later.
        const long reported = run.acknowledged.empty() ? played : run.acknowledged.back();
        const long games = store->GetInt(settings::kTotalGamesPlayed.name, 0);
        ASSERT_GE(games, reported);
        ASSERT_LE(games, reported + 1);
        // Game k scored k points with k words.
        const long sum = games * (games + 1) / 2;
        EXPECT_EQ(store->GetInt(settings::kTotalWordsFound.name, 0), sum);
        EXPECT_EQ(store->GetInt(settings::kTotalPointsScored.name, 0), sum);
        // The table holds the ten last games, as each beat every game before it.
        std::vector<long> scores;
        for (int slot = 0; slot < settings::kTopGameSlots; ++slot) {
            CHighScore record;
            record.Set(store->GetString(settings::TopGameKey(slot), ""));
            if (record.m_Score == 0)
                continue;
            EXPECT_EQ(record.m_NbWordsFound, record.m_Score) << "slot " << slot;
            scores.push_back(record.m_Score);
        }
        std::sort(scores.begin(), scores.end());
        std::vector<long> expected;
        for (long game = std::max(1L, games - 9); game <= games; ++game)
            expected.push_back(game);
        ASSERT_EQ(scores, expected);
        played = games;
    }
    // The kills must have landed in the middle of the play, not before it.
    EXPECT_GT(played, static_cast<long>(kKills));
}

}  // namespace
