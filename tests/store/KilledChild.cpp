/*
 * Starts a child with its stdout on a pipe, gathers the numbers it prints, kills it and records
 * the signal that ended it. RunAndKill calls ReadAcks in three loops: until the first number,
 * until the kill time, and after the kill until end of file. The pending text and the open flag
 * pass from loop to loop, so a line split between reads is still joined.
 */
#include "KilledChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Reads whole lines that have arrived on `fd` into `run`, waiting at most `waitMs`; false at end of file.
bool ReadAcks(int fd, std::string& pending, ChildRun& run, int waitMs) {
    pollfd p{fd, POLLIN, 0};
    // A timeout is not the end of the pipe, so it returns true and leaves the caller's deadline to
    // decide.
    if (poll(&p, 1, waitMs) <= 0)
        return true;
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    pending.append(buffer, static_cast<std::size_t>(got));
    std::size_t end;
    // With "12\n1" pending, 12 is recorded and "1" waits for the rest of its line.
    while ((end = pending.find('\n')) != std::string::npos) {
        run.acknowledged.push_back(std::stol(pending.substr(0, end)));
        pending.erase(0, end + 1);
    }
    return true;
}

}  // namespace

ChildRun RunAndKill(const std::string& program, const std::string& file, bool afterFirstAck, int delayMs) {
    ChildRun run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::string count = "100000000";
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), count.data(),
                            nullptr};
#ifdef VORKAL_CHILD_LAUNCHER
    // A cross build's child runs under the tests' emulator: the kernel cannot start it by itself.
    std::string launcher = VORKAL_CHILD_LAUNCHER;
    // posix_spawn starts argv[0], so the launcher goes first and the program becomes its argument.
    argv.insert(argv.begin(), launcher.data());
#endif
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or read would never report end of file.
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
        // The clock may pass killAt after the loop test; a negative timeout would make poll wait
        // without limit.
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
