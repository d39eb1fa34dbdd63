// A full disk at the end of a game: the game's result is kept whole or not at all, with one error line, and
// the store works again once there is room. The disk is a small tmpfs mounted in a mount namespace of a
// child process; where the platform does not allow that (no privilege), the test is skipped.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "StoreTestFolder.h"
#include "core/CGameRecords.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkip = 77;

// Fills the file system of `folder` until a write fails.
void FillDisk(const fs::path& folder) {
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
    if (!filler)
        return;
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
}

struct Totals {
    int games, words, points, records;
    bool operator==(const Totals&) const = default;
};

Totals Read() {
    int records = 0;
    for (const CHighScore& record : CGameRecords::ReadTopTen())
        records += record.m_Score > 0;
    return {settings::Read(settings::kTotalGamesPlayed), settings::Read(settings::kTotalWordsFound),
            settings::Read(settings::kTotalPointsScored), records};
}

// The child's whole run; returns its exit status: 0 when all went as it should, kSkip when no small disk
// can be made here, else the number of the check that failed (with the reason on stderr).
int PlayOnASmallDisk(const fs::path& mountPoint) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=128k") != 0)
        return kSkip;
    engine::HeadlessServices services;
    services.Install();
    std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(mountPoint / "settings.db");
    if (!dynamic_cast<engine::SqliteStore*>(store.get()))
        return std::fprintf(stderr, "no store file on the small disk\n"), 1;
    services.UseStore(std::move(store));
    auto play = [](int score) {
        return CGameRecords::UpdateAtTimeOver({score, score, 0, 1, 1, "SONTEROSEDANTENS", 180});
    };
    if (play(5) != 0)
        return std::fprintf(stderr, "the first game was not written\n"), 2;
    const Totals before = Read();

    FillDisk(mountPoint);
    services.log.lines.clear();
    if (play(7) != -1)
        return std::fprintf(stderr, "a game was reported written on a full disk\n"), 3;
    if (!(Read() == before))
        return std::fprintf(stderr, "part of a game's result was kept on a full disk\n"), 4;
    if (services.log.Count(engine::LogLevel::Error) != 1 || !services.log.Contains("was not kept"))
        return std::fprintf(stderr, "not one error line for the lost result\n"), 5;

    fs::remove(mountPoint / "filler");
    if (play(9) != 1)
        return std::fprintf(stderr, "no game was written once there was room again\n"), 6;
    services.UseStore(engine::SqliteStore::Open(mountPoint / "settings.db"));
    if (!(Read() == Totals{2, 14, 14, 2}))
        return std::fprintf(stderr, "the totals and the records disagree after reopening\n"), 7;
    return 0;
}

TEST(FullDiskTest, AGameResultIsKeptWholeOrNotAtAll) {
    StoreTestFolder folder;
    const fs::path mountPoint = folder / "disk";
    fs::create_directories(mountPoint);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(PlayOnASmallDisk(mountPoint));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died";
    if (WEXITSTATUS(status) == kSkip)
        GTEST_SKIP() << "no small disk can be mounted here (needs the privilege to mount a tmpfs)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's line above";
}

}  // namespace
