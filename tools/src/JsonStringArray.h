#pragma once
// Reads a JSON document that is one array of strings (the form of the French source list).

#include <string>
#include <string_view>
#include <vector>

namespace datatool {

// The strings of the array, UTF-8 encoded. Throws DataError, naming the byte offset, on anything else.
std::vector<std::string> ParseJsonStringArray(std::string_view json);

}  // namespace datatool
