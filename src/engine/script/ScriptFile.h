#pragma once
// Reads a script file for the runner. Only a regular file of at most kMaxScriptBytes is read: a device
// such as /dev/zero, a pipe or a huge file would never end or would fill the memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Far more than any script needs (the longest in tests/scripts is a few kilobytes).
inline constexpr std::uintmax_t kMaxScriptBytes = 1024 * 1024;

// The whole text of the script, or nothing with the reason in `error`.
std::optional<std::string> ReadScriptFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine
