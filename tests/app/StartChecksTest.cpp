/*
 * Tests the checks made around the start of the game on real files in a scratch folder. The
 * fixture makes an empty folder for a test and removes it afterwards, and Write fills it step by
 * step, so a test can ask the same question again as the folder changes. ScriptFileProblem and
 * MissingGameDataNotice answer with a text that is empty when nothing is wrong.
 * MoveEarlierSettings changes the disk, so the order of its two calls on the same folders matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "EarlierSettings.h"
#include "GameDataCheck.h"
#include "ScriptFileCheck.h"

namespace fs = std::filesystem;

namespace {

class StartChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder =
            fs::temp_directory_path() / ("vorkal_start_checks_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, since the tests
        // count on files being absent.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = folder / name;
        fs::create_directories(file.parent_path());
        // Binary mode keeps "\r\n" as written on every platform. The stream is a temporary that
        // closes at the end of this statement, so the text is in the file before the path is
        // returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    fs::path folder;
};

TEST_F(StartChecksTest, ScriptsThatWouldRunNothingAreRefused) {
    fs::create_directories(folder / "scripts");
    struct Case {
        fs::path file;
        std::string problem;  // empty: it can be played
    };
    // The Write calls run while the array is built, so the files exist before the loop. Spaces,
    // tabs, carriage returns and comments, indented or not, do not count as commands, but an
    // indented command without a final newline does.
    const Case cases[] = {
        {folder / "missing.script", "no script at " + (folder / "missing.script").string()},
        {folder / "scripts", (folder / "scripts").string() + " is a folder, not a script"},
        {Write("empty.script", ""), "the script " + (folder / "empty.script").string() + " holds no command"},
        {Write("blank.script", "\n  \t\r\n# only a comment\n   # and another\n"),
         "the script " + (folder / "blank.script").string() + " holds no command"},
        {Write("one.script", "# a game\n\n  frames 2"), ""},
        {Write("first.script", "scene boardgame\n"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptFileProblem(c.file), c.problem) << c.file;
}

TEST_F(StartChecksTest, AFolderWithoutTheGameDataIsNamedWithWhatItLacks) {
    const std::string hint = "cmake --build build/x --target vorkal_resources";
    const std::string tail = "): build it with " + hint + ", or give --resources a folder that holds it.";
    EXPECT_EQ(MissingGameDataNotice(folder, hint), "The game's data is missing from " + folder.string() +
                                                       " (no grid files, no letter images" + tail);
    // An empty file is enough here: the notice depends on the file being there, not on its
    // content. It now lacks just the grid files, and the grid file written next makes it empty.
    Write("letters/letter_question.png", "");
    EXPECT_EQ(MissingGameDataNotice(folder, hint),
              "The game's data is missing from " + folder.string() + " (no grid files" + tail);
    Write("grids-en-sowpods/allgrids_0", "");
    EXPECT_EQ(MissingGameDataNotice(folder, hint), "");

    // The fixture data the scene tests play on, and the data the build makes when it is there.
    EXPECT_EQ(MissingGameDataNotice(fs::path(VORKAL_TEST_FIXTURES) / "play", hint), "");
    // The built data is optional for this test, so it is checked only when its manifest exists.
    if (fs::exists(fs::path(VORKAL_RESOURCES_DIR) / "MANIFEST.txt")) {
        EXPECT_EQ(MissingGameDataNotice(VORKAL_RESOURCES_DIR, hint), "");
    }
    // Another of the game's folders given by mistake.
    EXPECT_NE(MissingGameDataNotice(fs::path(VORKAL_TEST_FIXTURES) / "play" / "letters", hint), "");
}

}  // namespace

TEST_F(StartChecksTest, SettingsOfAnEarlierFolderMoveOnceAndNeverOverToday) {
    const fs::path earlier = folder / "Maker" / "Vorkal", now = folder / "Vorkal";
    Write("Maker/Vorkal/settings.db", "records");
    // SQLite keeps recent changes in the -wal file beside the database, so the two have to move
    // together.
    Write("Maker/Vorkal/settings.db-wal", "journal");
    Write("Maker/Vorkal/analytics.jsonl", "{}");
    const EarlierSettingsMove moved = MoveEarlierSettings(earlier, now);
    EXPECT_FALSE(moved.useEarlier);
    EXPECT_NE(moved.message.find("settings moved"), std::string::npos);
    for (const char* name : {"settings.db", "settings.db-wal", "analytics.jsonl"})
        EXPECT_TRUE(fs::exists(now / name)) << name;
    // The emptied folder and its maker's folder go.
    EXPECT_FALSE(fs::exists(folder / "Maker"));

    // Today's settings are never replaced: a second earlier copy stays where it is.
    Write("Maker/Vorkal/settings.db", "older");
    // The settings.db already in the new folder stops this second move, and the empty message
    // tells the caller that nothing happened.
    EXPECT_TRUE(MoveEarlierSettings(earlier, now).message.empty());
    std::ifstream kept(now / "settings.db");
    std::string text;
    // Reads up to the first white space, which is the whole content here: "records" if the file
    // was kept, "older" if it was replaced.
    kept >> text;
    EXPECT_EQ(text, "records");
    EXPECT_TRUE(fs::exists(earlier / "settings.db"));
    // Nothing to move: nothing said.
    EXPECT_TRUE(MoveEarlierSettings(folder / "None", folder / "Other").message.empty());
}
