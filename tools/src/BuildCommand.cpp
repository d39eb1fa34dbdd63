#include "BuildCommand.h"

#include <algorithm>
#include <thread>

#include "CommandLine.h"
#include "DataBuild.h"

#ifndef VORKAL_TOOLS_DIR
#define VORKAL_TOOLS_DIR "tools"
#endif

namespace datatool {

int RunBuildCommand(const std::vector<std::string>& args, std::ostream& log) {
    const CommandLine options(args, {"--out", "--twl", "--seed", "--threads", "--tools", "--grids-per-file"},
                              {});
    BuildOptions build = DefaultBuildOptions(options.ValueOr("--tools", VORKAL_TOOLS_DIR));
    build.out = options.ValueOr("--out", "resources");
    if (const auto twl = options.Value("--twl")) {
        build.twl = *twl;
    }
    build.seed = static_cast<std::uint64_t>(options.Number("--seed", 1, 0, (1ll << 62)));
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    build.threads = static_cast<int>(options.Number("--threads", cores, 1, 256));
    build.gridsPerFile = static_cast<int>(options.Number("--grids-per-file", 250, 1, 100000));
    RunDataBuild(build, log);
    return 0;
}

}  // namespace datatool
