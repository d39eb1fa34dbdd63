#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when dropped; and a
// log that the store tests install for their duration.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/HeadlessServices.h"
#include "engine/platform/Services.h"

class StoreTestFolder {
public:
    StoreTestFolder();
    ~StoreTestFolder();
    StoreTestFolder(const StoreTestFolder&) = delete;
    StoreTestFolder& operator=(const StoreTestFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

    // Names of the files directly in `folder` that begin with `prefix`, sorted.
    static std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder,
                                                      const std::string& prefix);

private:
    std::filesystem::path m_Path;
};

// Makes `log` the service log until dropped; nothing else is installed.
class ScopedLog {
public:
    ScopedLog();
    ~ScopedLog();
    ScopedLog(const ScopedLog&) = delete;
    ScopedLog& operator=(const ScopedLog&) = delete;

    engine::CapturingLog log;

private:
    engine::Services m_Previous;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
