#pragma once
// Runs another program with an argument vector (no shell, so no quoting or word splitting of paths).

#include <string>
#include <vector>

namespace datatool {

class ChildProcess {
public:
    // Starts argv[0] (a full path) with the given arguments and this process's environment; throws DataError
    // when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    // Waits for a child that was never waited for, so none is left behind.
    ~ChildProcess();

    // Waits for the program to end; its exit status, or 128 + the signal number that ended it.
    int Wait();
    const std::string& Name() const { return m_Name; }

private:
    int m_Pid = -1;
    std::string m_Name;
};

}  // namespace datatool
