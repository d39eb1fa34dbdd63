/*
 * Loads a script into memory behind a chain of checks, each of which fills `error` and returns
 * nothing at the first failure. File type and size are checked before the file is opened, and the
 * size again on the bytes actually read, since the file can change in between.
 */
#include "engine/script/ScriptFile.h"

#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> ReadScriptFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::is_directory(status) ? "it is a folder" : "it is not a regular file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxScriptBytes) {
        error = ec ? ec.message() : "it is larger than 1 MB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return std::nullopt;
    }
    // Read no more than the limit allows, even if the file grew since its size was taken.
    std::string text(kMaxScriptBytes + 1, '\0');
    // The buffer holds one byte above the limit, so a full read proves the file is too long. A
    // shorter file ends the read with the fail and eof bits set, which is normal here; that is why
    // only bad() counts as an error below.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = "it cannot be read";
        return std::nullopt;
    }
    if (text.size() > kMaxScriptBytes) {
        error = "it is larger than 1 MB";
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
