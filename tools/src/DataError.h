#pragma once
// A failure of the data build that stops it: bad or missing sources, a failed step. main() prints it.

#include <stdexcept>
#include <string>

namespace datatool {

class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace datatool
