/*
 * Gives the store tests a temporary folder that is removed with its object, a log installed in the
 * engine's services for one scope, and whole-file byte access for making and comparing damaged
 * files.
 */
#include "StoreTestFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

StoreTestFolder::StoreTestFolder() {
    std::string pattern = (fs::temp_directory_path() / "vorkal-store-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has replaced the X's in place, so pattern now holds the real name.
    m_Path = pattern;
}

StoreTestFolder::~StoreTestFolder() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_Path, ec);
}

std::vector<std::string> StoreTestFolder::FilesStartingWith(const fs::path& folder,
                                                            const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            names.push_back(std::move(name));
    }
    // Directory order is unspecified; sorting puts a file before its own "-wal" and "-shm"
    // companions, so the tests can take the first as the base name.
    std::sort(names.begin(), names.end());
    return names;
}

ScopedLog::ScopedLog() : m_Previous(engine::GetServices()) {
    engine::Services services;
    services.log = &log;
    engine::SetServices(services);
}

ScopedLog::~ScopedLog() {
    engine::SetServices(m_Previous);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
