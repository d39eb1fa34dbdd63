/*
 * Moves whole files to and from strings in binary mode, so line endings and byte counts stay as
 * they are. Stream failures become DataError.
 */
#include "TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "DataError.h"

namespace datatool {

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw DataError("cannot read " + path.string() + ": " + std::strerror(errno));
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets failbit on buffer, not on in, so it yields an empty string.
    if (in.bad()) {
        throw DataError("cannot read " + path.string());
    }
    return std::move(buffer).str();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw DataError("cannot write " + temporary.string() + ": " + std::strerror(errno));
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closing flushes what is still buffered, so a write that fails only then is caught before
        // the rename replaces the old file.
        out.close();
        if (!out) {
            throw DataError("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace datatool
