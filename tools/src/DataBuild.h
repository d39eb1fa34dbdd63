#pragma once
// The whole data build: word lists, grid files, the other builders' steps (definitions, letter images,
// sounds, font), then the report and the manifest, which is written last so that its presence means the
// folder is complete.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace datatool {

struct BuildOptions {
    std::filesystem::path out = "resources";
    // tools/ of the source tree: node_modules with the npm sources, defs/ and assets/ with their steps.
    std::filesystem::path tools;
    // A TWL list of the user's, in place of the SOWPODS words found in the system's American list.
    std::optional<std::filesystem::path> twl;
    std::filesystem::path americanList = "/usr/share/dict/american-english-huge";
    std::filesystem::path python = "/usr/bin/python3";
    std::uint64_t seed = 1;
    int threads = 1;
    int gridsPerFile = 250;
};

// Throws DataError on any failure; `log` gets one progress line per stage.
void RunDataBuild(const BuildOptions& options, std::ostream& log);

}  // namespace datatool
