/*
 * Writes small, full-size and oversized scripts to a temporary folder, then checks which paths
 * ReadScriptFile accepts, what it says about the others and that the text comes back whole.
 */
#include "engine/script/ScriptFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Only a regular file of a sensible size is read: /dev/zero would never end, a huge file fill the memory.
TEST(ScriptFileTest, ReadsARegularFileAndRefusesWhatWouldNeverEnd) {
    const fs::path folder = fs::temp_directory_path() / ("vorkal_script_" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is read.
    std::ofstream(folder / "ok.vks") << "scene boardgame\nframes 2\n";
    std::ofstream(folder / "huge.vks") << std::string(engine::kMaxScriptBytes + 1, '#');
    // Exactly at the limit and still accepted, while the file above is one byte over and refused:
    // the bound is inclusive.
    std::ofstream(folder / "limit.vks") << std::string(engine::kMaxScriptBytes, '#');

    struct Case {
        fs::path file;
        bool read;
        // A fragment looked for inside the message, so the wording around it may change.
        const char* error;
    };
    const Case cases[] = {
        {folder / "ok.vks", true, ""},
        {folder / "limit.vks", true, ""},
        {folder / "huge.vks", false, "larger than 1 MB"},
        {"/dev/zero", false, "not a regular file"},
        {folder, false, "folder"},
        {folder / "missing.vks", false, "no such file"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<std::string> text = engine::ReadScriptFile(c.file, error);
        EXPECT_EQ(text.has_value(), c.read) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
    }
    std::string error;
    // A refused file gives an empty optional, which never equals a string, so this also fails if
    // nothing was read.
    EXPECT_EQ(engine::ReadScriptFile(folder / "ok.vks", error), "scene boardgame\nframes 2\n");
    fs::remove_all(folder);
}

}  // namespace
