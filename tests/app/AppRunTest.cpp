// The game program run as a user runs it: what it prints and the code it exits with.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

// A cross build runs the program under its emulator.
#ifndef VORKAL_APP_LAUNCHER
#define VORKAL_APP_LAUNCHER ""
#endif

namespace {

struct Outcome {
    // Stays -1, which no test expects, when the command could not be started or did not exit
    // normally.
    int status = -1;
    std::string output;  // stdout and stderr together
};

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests running at the same time out of each
        // other's files.
        folder =
            fs::temp_directory_path() / ("vorkal_app_run_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that ended before TearDown may have left a folder of
        // this name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game is started.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    // Runs the game with no display and no sound driver chosen, unless `environment` sets some.
    Outcome Game(const std::string& arguments, const std::string& environment = "") {
        // The cd lets scripts be named relative to the test's folder, and messages then show those
        // short names. The assignments in `environment` follow the -u options, so a driver set
        // there holds. The settings file lies in the folder too, so each test starts without
        // stored settings.
        const std::string command =
            "cd '" + folder.string() +
            "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER " + environment +
            " " VORKAL_APP_LAUNCHER "'" VORKAL_APP_EXE "' --store '" + (folder / "settings.db").string() +
            "' " + arguments + " 2>&1";
        Outcome run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[4096];
        // Reads until the program closes its output; closing the pipe earlier could end a program
        // that is still writing.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.output.append(buffer, n);
        const int status = ::pclose(pipe);
        // pclose returns a wait status, not the exit code: the 2 of a refused script has to be
        // taken out with WEXITSTATUS.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    std::string Fixtures() const { return std::string(VORKAL_TEST_FIXTURES) + "/play"; }

    fs::path folder;
};

TEST_F(AppRunTest, AScriptThatCannotBePlayedExitsWithTwoBeforeAnyWindow) {
    fs::create_directories(folder / "a-folder");
    Write("empty.script", "");
    struct Case {
        std::string script;
        std::string said;
    };
    const Case cases[] = {
        {"missing.script", "vorkal: no script at missing.script"},
        {"a-folder", "vorkal: a-folder is a folder, not a script"},
        {"empty.script", "vorkal: the script empty.script holds no command"},
    };
    for (const Case& c : cases) {
        // Without --headless and with no display set, an attempt to open a window could add output
        // of its own, which the exact comparison below would catch.
        for (const char* backend : {"", "--headless "}) {
            const Outcome run = Game(std::string(backend) + "--script " + c.script);
            EXPECT_EQ(run.status, 2) << c.script << "\n" << run.output;
            // Said first and alone: no window was tried.
            EXPECT_EQ(run.output, c.said + "\n") << backend;
        }
    }
}

TEST_F(AppRunTest, AnEmptyResourcesFolderIsExplainedOnScreenAndInTheLog) {
    fs::create_directories(folder / "nothing");
    // The script checks the notice on screen, the search in the output below checks the log.
    Write("look.script", "frames 2\nexpect UITextNotice active 1\n");
    const Outcome run = Game("--headless --resources nothing --script look.script");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] The game's data is missing from nothing (no grid files, no letter "
                              "images): build it with cmake "),
              std::string::npos)
        << run.output;
}

#ifdef VORKAL_APP_HAS_SDL
TEST_F(AppRunTest, ANormalStartPrintsNothingAlarming) {
    Write("start.script", "scene boardgame\nframes 3\ntap UIButtonTouchOnStart\ntrace CHAT\n");
    // SDL's dummy video driver and software renderer need no display. The audio driver is left
    // unset, so the sound start-up is the ordinary one.
    const std::string drivers = "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software";
    const std::string arguments = "--lang fr --seed 1 --resources '" + Fixtures() + "' --script start.script";
    const Outcome quiet = Game(arguments, drivers);
    EXPECT_EQ(quiet.status, 0) << quiet.output;
    // No sound card: no ALSA lines, at most one line about the sound; no information lines.
    EXPECT_EQ(quiet.output.find("ALSA"), std::string::npos) << quiet.output;
    EXPECT_EQ(quiet.output.find("INFO"), std::string::npos) << quiet.output;
    EXPECT_EQ(quiet.output.find("ERROR"), std::string::npos) << quiet.output;

    // The same arguments with --verbose show that the information lines exist, so their absence
    // above means they were held back. This second run uses the settings file the first one left.
    const Outcome verbose = Game("--verbose " + arguments, drivers);
    EXPECT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("INFO: Grid selected = "), std::string::npos) << verbose.output;
}
#endif

}  // namespace
