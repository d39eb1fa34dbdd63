/*
 * Checks how resource paths are cleaned up and refused, first on plain strings and then through
 * FolderResources with real files on disk.
 */
#include "engine/platform/ResourcePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/headless/HeadlessServices.h"

using namespace engine;

namespace {

TEST(ResourcePathTest, BackslashesAreSeparatorsAndPathsOutOfTheFolderAreRefused) {
    const struct Case {
        const char* path;
        // nullopt means the path is refused. That holds even for "letters/..", which climbs no
        // higher than the folder itself.
        std::optional<std::string> relative;
    } cases[] = {
        {"grids-fr/allgrids_3", "grids-fr/allgrids_3"},
        {"dic-fr-full\\dic_ABC", "dic-fr-full/dic_ABC"},
        {"letters/letter_A.png", "letters/letter_A.png"},
        // Dots that do not climb are names like any other.
        {"a/..b/c..", "a/..b/c.."},
        {"./letters/letter_A", "./letters/letter_A"},
        {"", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\etc\\passwd", std::nullopt},
        {"..", std::nullopt},
        {"../secret", std::nullopt},
        {"letters/../../secret", std::nullopt},
        {"letters\\..\\..\\secret", std::nullopt},
        {"letters/..", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceRelativePath(c.path), c.relative) << c.path;
}

TEST(ResourcePathTest, FolderResourcesFollowTheRules) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vorkal_paths_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "inside");
    std::ofstream(root / "inside" / "word.txt") << "CHAT";
    // Lies one level above the folder that is served, so "../secret" points at a file that exists
    // and its refusal cannot be mistaken for a missing one.
    std::ofstream(root / "secret.txt") << "no";
    FolderResources resources(root / "inside");
    // The name is given without its extension; LoadText finds word.txt.
    EXPECT_EQ(resources.LoadText("word").value_or(""), "CHAT");
    EXPECT_FALSE(resources.LoadText("../secret").has_value());
    EXPECT_FALSE(resources.LoadText((root / "secret.txt").string()).has_value());
    std::filesystem::remove_all(root);
}

}  // namespace
