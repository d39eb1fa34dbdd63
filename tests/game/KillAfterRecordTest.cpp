// On a phone the system may end the app at any moment, most often once it is in the background, without
// a word to it. Nothing is lost then: every write to the settings file is on disk when it returns. A game
// is played in a child process on a settings file, the child is killed (SIGKILL, no clean-up of any kind)
// right after its accepted word was counted and its record written, and the file is read back.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/script/ScriptRunner.h"
#include "engine/store/SqliteStore.h"
#include "scenes/SceneRegistry.h"
#include "words/CWikiDictionary.h"

namespace fs = std::filesystem;

namespace {

// One word, then the pause dialog's stop: the frame after it writes the totals and the record.
constexpr const char* kGame = R"(scene boardgame
frames 2
tap UIButtonTouchOnStart
trace CHAT
tap UIButtonPause
tap DlgPause/ButtonStop
frames 1
expect DlgResult active 1
)";

// Plays the script on the settings file and kills itself when it has run; exits with 1 when a line fails.
[[noreturn]] void PlayAndDie(const fs::path& file, const std::string& script) {
    engine::HeadlessServices services(std::string(VORKAL_TEST_FIXTURES) + "/play");
    CWikiDictionary::ResetKeyTables();
    services.UseStore(engine::SqliteStore::Open(file));
    engine::HeadlessApp app(services);
    scenes::RegisterAll(app.engine());
    std::istringstream lines(script);
    std::ostringstream report;
    engine::ScriptRunner runner(app, {scenes::TracePathOnPlayGrid}, report);
    if (runner.Run(lines, "killed game") != 0) {
        std::fputs(report.str().c_str(), stderr);
        _exit(1);
    }
    raise(SIGKILL);
    _exit(2);
}

TEST(KillAfterRecordTest, TheWordAndTheRecordSurviveAKillInTheForegroundOrTheBackground) {
    const struct Case {
        const char* name;
        const char* after;
    } cases[] = {
        {"killed at once", ""},
        {"killed in the background", "background\n"},
    };
    const fs::path folder = fs::temp_directory_path() / ("vorkal_kill_" + std::to_string(getpid()));
    fs::remove_all(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / (std::string(c.name) + ".db");
        fs::create_directories(folder);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0)
            PlayAndDie(file, std::string(kGame) + c.after);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game did not play through (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
            << ")";

        engine::HeadlessServices reader;
        reader.Install();
        std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(file);
        ASSERT_NE(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr)
            << "the file did not open cleanly";
        EXPECT_EQ(store->GetInt("TotalGamesPlayed", -1), 1);
        EXPECT_EQ(store->GetInt("TotalWordsFound", -1), 1);
        EXPECT_EQ(store->GetInt("TotalPointsScored", -1), 1);
        EXPECT_EQ(store->GetString("TopGame_0", "lost"),
                  "4;0;0;IDIMENULESORTAHC;1;1;23/12/2026;180;0;3;0;0;43200");
        EXPECT_EQ(reader.log.Count(engine::LogLevel::Error), 0u);
    }
    fs::remove_all(folder);
}

}  // namespace
