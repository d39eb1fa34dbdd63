/*
 * Turns the arguments of the build sub-command into BuildOptions and runs the data build with
 * them. The defaults are made first, since the tools folder decides the source paths, and the
 * other options then overwrite single fields. A bad option throws before the build touches the
 * output folder.
 */
#include "BuildCommand.h"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "CommandLine.h"
#include "DataBuild.h"

#ifndef VORKAL_TOOLS_DIR
#define VORKAL_TOOLS_DIR "tools"
#endif

namespace datatool {

namespace {

// The cores this process may run on (a CI runner or taskset may allow fewer than the machine has).
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0) {
        return CPU_COUNT(&set);
    }
    // hardware_concurrency may answer 0 when the count is unknown, hence the floor of 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int RunBuildCommand(const std::vector<std::string>& args, std::ostream& log) {
    const CommandLine options(args, {"--out", "--twl", "--seed", "--threads", "--tools", "--grids-per-file"},
                              {});
    BuildOptions build = DefaultBuildOptions(options.ValueOr("--tools", VORKAL_TOOLS_DIR));
    build.out = options.ValueOr("--out", "resources");
    if (const auto twl = options.Value("--twl")) {
        build.twl = *twl;
    }
    build.seed = static_cast<std::uint64_t>(options.Number("--seed", 1, 0, (1ll << 62)));
    const int cores = UsableCores();
    // The limits apply to a value that was given; without --threads the core count passes through
    // unchecked.
    build.threads = static_cast<int>(options.Number("--threads", cores, 1, 256));
    build.gridsPerFile = static_cast<int>(options.Number("--grids-per-file", 250, 1, 100000));
    RunDataBuild(build, log);
    return 0;
}

}  // namespace datatool
