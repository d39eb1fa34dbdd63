#pragma once
// vorkal-data roll [--dice en|fr] [--count N] [--seed N]
// Prints boards rolled from a dice set, one a line: input for `solve`, and the boards of its benchmark.

#include <iosfwd>
#include <string>
#include <vector>

namespace datatool {

int RunRollCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace datatool
