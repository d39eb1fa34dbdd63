#pragma once
// vorkal-data solve --dict FILE [--min-length N] [--threads N] [--bench]
// Reads boards from standard input (16 letters A-Z a line, row by row) and prints each board's words on
// one line, alphabetical and space-separated as in a grid file. With --bench it prints one summary line,
// timing the solving alone.

#include <iosfwd>
#include <string>
#include <vector>

namespace datatool {

int RunSolveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace datatool
