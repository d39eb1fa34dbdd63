#pragma once
// Shared helpers of the data builder's tests: fixture paths, scratch folders, the installed sources.

#include <filesystem>
#include <optional>
#include <string>

namespace tooltest {

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(VORKAL_TEST_FIXTURES) / "tools" / name;
}

// The npm source at tools/node_modules/<relative>, when scripts/install-deps has installed it.
inline std::optional<std::filesystem::path> InstalledSource(const std::string& relative) {
    const auto path = std::filesystem::path(VORKAL_TOOLS_DIR) / "node_modules" / relative;
    if (!std::filesystem::exists(path)) {
        return std::nullopt;
    }
    return path;
}

// Whether `word` can be traced on the 16 letters (row by row), through neighbouring cells, each cell once.
bool Traceable(const std::string& letters, const std::string& word);

// An empty folder of its own under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace tooltest
