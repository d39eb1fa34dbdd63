#pragma once
// vorkal-data build [--out DIR] [--twl FILE] [--seed N] [--threads N] [--tools DIR]

#include <iosfwd>
#include <string>
#include <vector>

namespace datatool {

int RunBuildCommand(const std::vector<std::string>& args, std::ostream& log);

}  // namespace datatool
