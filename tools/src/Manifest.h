#pragma once
// MANIFEST.txt: the totals of a build and, for every file under the resources folder, its SHA-256, size
// and path, sorted by path, so two builds compare with one diff.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace datatool {

struct ManifestEntry {
    std::string path;  // relative, with forward slashes
    std::uintmax_t size = 0;
    std::string sha256;
};

// Every regular file under `root` except the manifest itself and unfinished temporary files.
std::vector<ManifestEntry> ScanResources(const std::filesystem::path& root, int threads);

// `counts`: lines "name value" written after the file and byte totals (words per list, grids per folder).
std::string FormatManifest(const std::vector<ManifestEntry>& entries,
                           const std::vector<std::pair<std::string, std::string>>& counts);

inline constexpr const char* kManifestName = "MANIFEST.txt";

}  // namespace datatool
