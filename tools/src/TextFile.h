#pragma once
// Whole-file reads and writes. Writes go to a temporary file renamed into place, so an interrupted build
// never leaves a half-written resource that looks complete.

#include <filesystem>
#include <string>
#include <string_view>

namespace datatool {

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace datatool
