// Kills a process that is writing settings at random moments and checks that nothing it reported as
// written is lost and that the file opens cleanly afterwards.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "StoreTestFolder.h"
#include "engine/store/SqliteStore.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 25;

// The child's acknowledged writes, read from its stdout.
struct ChildRun {
    std::vector<long> acknowledged;
    int exitSignal = 0;
};

// Reads whole lines that have arrived on `fd` into `run`, waiting at most `waitMs`; false at end of file.
bool ReadAcks(int fd, std::string& pending, ChildRun& run, int waitMs) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0)
        return true;
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    pending.append(buffer, static_cast<std::size_t>(got));
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
        run.acknowledged.push_back(std::stol(pending.substr(0, end)));
        pending.erase(0, end + 1);
    }
    return true;
}

// Starts the writer on `file`, lets it run until `afterFirstAck` acks plus `delayMs` (or `delayMs` from
// the start), then kills it and collects what it acknowledged.
ChildRun RunAndKill(const std::string& file, bool afterFirstAck, int delayMs) {
    ChildRun run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::string program = VORKAL_STORE_WRITER;
    std::string count = "100000000";
    std::vector<char*> argv{program.data(), const_cast<char*>(file.c_str()), count.data(), nullptr};
#ifdef VORKAL_CHILD_LAUNCHER
    std::string launcher = VORKAL_CHILD_LAUNCHER;
    argv.insert(argv.begin(), launcher.data());
#endif
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }

    std::string pending;
    bool open = true;
    if (afterFirstAck) {
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        while (open && run.acknowledged.empty() && Clock::now() < giveUp)
            open = ReadAcks(pipeFds[0], pending, run, 50);
    }
    const auto killAt = Clock::now() + std::chrono::milliseconds(delayMs);
    while (open && Clock::now() < killAt) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now()).count();
        open = ReadAcks(pipeFds[0], pending, run, static_cast<int>(std::max<long long>(left, 0)));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // Lines that reached the pipe before the kill still count; a cut-off line never does.
    while (open)
        open = ReadAcks(pipeFds[0], pending, run, 1000);
    close(pipeFds[0]);
    return run;
}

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
        const ChildRun run = RunAndKill(file.string(), afterFirstAck, delayMs);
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
