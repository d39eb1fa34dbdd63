/*
 * Starts a program with posix_spawn and collects its exit status once. A positive m_Pid means a
 * child still to be waited for; Wait and a move both reset it to -1, so a child is not waited for
 * twice.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "DataError.h"

extern char** environ;

namespace datatool {

ChildProcess::ChildProcess(const std::vector<std::string>& argv) : m_Name(argv.empty() ? "" : argv.front()) {
    if (argv.empty()) {
        throw DataError("no program to run");
    }
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number instead of setting errno. The argument pointers stay
    // valid because argv outlives the call.
    const int error = posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        throw DataError("cannot start " + m_Name + ": " + std::strerror(error));
    }
    m_Pid = pid;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : m_Pid(other.m_Pid), m_Name(std::move(other.m_Name)) {
    other.m_Pid = -1;
}

ChildProcess::~ChildProcess() {
    if (m_Pid > 0) {
        Wait();
    }
}

int ChildProcess::Wait() {
    if (m_Pid <= 0) {
        return -1;
    }
    int status = 0;
    pid_t done = 0;
    // A signal can interrupt waitpid before the child has ended, so EINTR repeats the wait.
    do {
        done = waitpid(m_Pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    m_Pid = -1;
    if (done < 0) {
        return -1;
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        // A child ended by signal 9 gives 137.
        return 128 + WTERMSIG(status);
    }
    return -1;
}

}  // namespace datatool
