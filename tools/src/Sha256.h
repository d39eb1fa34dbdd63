#pragma once

#include <string>
#include <string_view>

namespace datatool {

// Lower-case hex SHA-256 of the bytes.
std::string Sha256Hex(std::string_view bytes);

}  // namespace datatool
