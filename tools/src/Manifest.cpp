/*
 * Lists the files under a folder with their sizes and hashes, and renders such a list as text.
 * ScanResources gathers paths and sizes on the calling thread, sorts them, and only then hashes
 * the contents in parallel. FormatManifest keeps the order it is given, so the sorted output
 * relies on the scan.
 */
#include "Manifest.h"

#include <algorithm>

#include <fmt/format.h>

#include "ParallelFor.h"
#include "Sha256.h"
#include "TextFile.h"

namespace datatool {

std::vector<ManifestEntry> ScanResources(const std::filesystem::path& root, int threads) {
    std::vector<ManifestEntry> entries;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (!item.is_regular_file()) {
            continue;
        }
        const std::string relative = item.path().lexically_relative(root).generic_string();
        if (relative == kManifestName || item.path().extension() == ".tmp") {
            continue;
        }
        entries.push_back({relative, item.file_size(), ""});
    }
    // Directory iteration has no specified order; without the sort, two scans of equal folders
    // could list their files differently.
    std::sort(entries.begin(), entries.end(),
              [](const ManifestEntry& a, const ManifestEntry& b) { return a.path < b.path; });
    // The vector no longer grows here and each slice writes only its own elements, so the threads
    // need no lock.
    ParallelFor(entries.size(), threads, [&](int, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            entries[i].sha256 = Sha256Hex(ReadWholeFile(root / entries[i].path));
        }
    });
    return entries;
}

std::string FormatManifest(const std::vector<ManifestEntry>& entries,
                           const std::vector<std::pair<std::string, std::string>>& counts) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : entries) {
        bytes += entry.size;
    }
    std::string text =
        "# Vorkal resources: every file of this folder but this one, as SHA-256, size in bytes, path.\n";
    text += fmt::format("files {}\nbytes {}\n", entries.size(), bytes);
    for (const auto& [name, value] : counts) {
        text += fmt::format("{} {}\n", name, value);
    }
    text += "\n";
    for (const auto& entry : entries) {
        text += fmt::format("{}  {}  {}\n", entry.sha256, entry.size, entry.path);
    }
    return text;
}

}  // namespace datatool
