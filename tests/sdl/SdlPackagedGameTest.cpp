// The SDL backend on a resources folder that exists only as SDL streams: every file the game reads (grids,
// word lists, definitions, letter images, sounds, font) is served from memory by the file opener the
// services are given, as Android serves the app package's assets to SDL_RWFromFile. The folder is not on
// the disk, so a file read any other way would be missing and logged.
//
// The same game then meets the system's life-cycle events, sent through SDL's queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "engine/sdl/SdlSpriteData.h"
#include "engine/store/InMemoryStore.h"
#include "engine/ui/Image.h"
#include "scenes/SceneRegistry.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A relative path that SetUp requires to be absent from the disk. Each key of package starts with
// it.
constexpr const char* kRoot = "vorkal-package/assets";
// Debian's fonts-roboto-unhinted: the game's font, put in the package.
constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF";
constexpr const char* kFaces[] = {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf",
                                  "Roboto-BoldItalic.ttf"};

// Binary mode keeps the bytes of images and fonts unchanged. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// A short 16-bit mono PCM WAV of silence.
std::string SilentWav() {
    // 2205 samples of 2 bytes at 22050 Hz make 4410 data bytes, a tenth of a second.
    const std::uint32_t rate = 22050, dataBytes = 2 * 2205;
    std::string out;
    // The bytes are copied as they lie in memory. WAV fields are little-endian, so this relies on
    // a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data
    // header, then the samples, 4446 in all.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    // The fmt chunk has 16 bytes: PCM, one channel, the rate, 44100 bytes per second, 2 bytes per
    // sample frame and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    out += std::string(dataBytes, '\0');
    return out;
}

// The text is a copy, because SDL's message buffer lasts only as long as the callback.
struct LoggedLine {
    SDL_LogPriority priority;
    std::string text;
};

// SDL hands back the userdata given in SetUp, the fixture's logged vector. The unnamed int is the
// log category.
void CaptureLog(void* userdata, int, SDL_LogPriority priority, const char* message) {
    static_cast<std::vector<LoggedLine>*>(userdata)->push_back({priority, message});
}

// Fills package first, then redirects the log, then opens the services and the app, so that even
// what is read or logged at start-up goes through the opener and into logged.
class SdlPackagedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a real folder here, a read that bypasses the opener could succeed unnoticed.
        ASSERT_FALSE(fs::exists(kRoot)) << "the package must not be on the disk";
        const fs::path fixtures = fs::path(VORKAL_TEST_FIXTURES) / "play";
        // Keys are the full names the opener will be asked for: play/a/b.txt is stored as
        // vorkal-package/assets/a/b.txt.
        for (const auto& entry : fs::recursive_directory_iterator(fixtures)) {
            if (entry.is_regular_file())
                package[std::string(kRoot) + "/" + fs::relative(entry.path(), fixtures).string()] =
                    ReadFile(entry.path());
        }
        package[std::string(kRoot) + "/sounds/word_valid.wav"] = SilentWav();
        package[std::string(kRoot) + "/sounds/word_invalid.wav"] = SilentWav();
        // A face the system lacks is left out, so a test that needs the font checks package and
        // skips.
        for (const char* face : kFaces) {
            if (fs::exists(fs::path(kSystemFonts) / face))
                package[std::string(kRoot) + "/fonts/" + face] = ReadFile(fs::path(kSystemFonts) / face);
        }

        // The current function is fetched before it is replaced, so TearDown can put it back.
        SDL_LogGetOutputFunction(&savedLog, &savedLogData);
        SDL_LogSetOutputFunction(CaptureLog, &logged);

        SdlServicesConfig config;
        config.resourcesDir = kRoot;
        config.language = "en";
        config.seed = 1;
        config.virtualClock = true;
        config.openFile = [this](const std::string& name) -> SDL_RWops* {
            // Names are recorded whether found or not, so a test can also see requests that
            // failed.
            asked.insert(name);
            const auto found = package.find(name);
            if (found == package.end())
                return nullptr;
            // The stream reads the string's bytes in place, without a copy. The entry must
            // therefore stay unchanged for as long as a stream on it is open.
            return SDL_RWFromConstMem(found->second.data(), static_cast<int>(found->second.size()));
        };
        services = std::make_unique<SdlServices>(config, std::make_unique<InMemoryStore>(), nullptr);
        SdlWindowOptions options;
        options.vsync = false;
        std::string error;
        app = SdlApp::Open(*services, options, error);
        ASSERT_NE(app, nullptr) << error;
        scenes::RegisterAll(app->engine());
        runner = std::make_unique<ScriptRunner>(*app, ScriptHooks{scenes::TracePathOnPlayGrid}, out);
    }
    // Users go before what they use: the runner was given the app, and the app the services. The
    // log function is restored last, so messages from the shutdown still reach logged.
    void TearDown() override {
        runner.reset();
        app.reset();
        services.reset();
        SDL_LogSetOutputFunction(savedLog, savedLogData);
    }

    // A failed ASSERT_TRUE returns from Play only: the remaining lines are not run, but the
    // calling test carries on.
    void Play(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            ASSERT_TRUE(runner->RunLine(line)) << out.str();
    }

    bool Logged(std::string_view fragment) const {
        for (const LoggedLine& line : logged) {
            if (line.text.find(fragment) != std::string::npos)
                return true;
        }
        return false;
    }

    std::map<std::string, std::string> package;
    // Every name passed to the opener, each kept once.
    std::set<std::string> asked;
    std::vector<LoggedLine> logged;
    SDL_LogOutputFunction savedLog = nullptr;
    void* savedLogData = nullptr;
    std::ostringstream out;
    std::unique_ptr<SdlServices> services;
    std::unique_ptr<SdlApp> app;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(SdlPackagedGameTest, EveryGameFileIsReadThroughSdlsFileLayer) {
    if (!package.count(std::string(kRoot) + "/fonts/Roboto-Regular.ttf"))
        GTEST_SKIP() << "no Roboto font on this system to put in the package";
    // An accepted word: the grid, its definition and the valid-word sound came from the package.
    Play({"scene boardgame", "frames 2", "tap UIButtonTouchOnStart", "trace LUNE", "frames 2",
          "expect UITextMessage text \"LUNE\""});
    std::string error;
    GameObject* definition = runner->Resolve("Canvas/UITextDefinition", error);
    ASSERT_NE(definition, nullptr) << error;
    // A missing label text and an empty one both fail here.
    EXPECT_FALSE(LabelTextOf(*definition).value_or("").empty());
    Play({"trace HAT", "expect UITextMessage text \"HAT is not in the dictionary.\"",
          "screenshot packaged.png"});
    // The screenshot went to the working folder, which this fixture does not change or clean up.
    fs::remove("packaged.png");

    // Matching a fragment is enough, as the recorded names start with the root and some go on
    // after the fragment.
    auto askedFor = [&](std::string_view fragment) {
        for (const std::string& name : asked) {
            if (name.find(fragment) != std::string::npos)
                return true;
        }
        return false;
    };
    for (const char* file :
         {"/grids-", "/keys", "/dic_", "/letters/letter_L.png", "/sounds/word_valid.wav",
          "/sounds/word_invalid.wav", "/fonts/Roboto-Regular.ttf", "/fonts/Roboto-Bold.ttf"})
        EXPECT_TRUE(askedFor(file)) << file << " was not read through the file layer";
    // Counts the letter images whose sprite has SDL data behind it; a sprite with the right name
    // but no such data adds nothing.
    int decoded = 0;
    for (Image* image : app->engine().sceneRoot().GetComponentsInChildren<Image>()) {
        if (image->sprite && image->sprite->name.rfind("letters/letter_", 0) == 0)
            decoded += SdlSpriteData::Of(*image->sprite) != nullptr;
    }
    EXPECT_GE(decoded, 16) << "every die shows a letter decoded from the package";
    // SDL's priorities rise with severity, so a single warning or error, such as one for a missing
    // file, fails the test.
    for (const LoggedLine& line : logged)
        EXPECT_LT(line.priority, SDL_LOG_PRIORITY_WARN) << line.text;
}

TEST_F(SdlPackagedGameTest, PathsThatLeaveThePackageAreNeverOpened) {
    // Climbing out directly or by way of a subfolder, absolute paths with either separator, and an
    // empty path must all give no text.
    for (const char* path : {"../secret", "letters/../../secret", "/etc/passwd", "\\etc\\passwd", ""})
        EXPECT_FALSE(services->resources().LoadText(path).has_value()) << path;
    // Refusing the text is not enough: the opener must not even have been asked. With start
    // position 0, rfind can match only at the beginning of the name.
    for (const std::string& name : asked)
        EXPECT_EQ(name.rfind(std::string(kRoot) + "/", 0), 0u) << name << " is outside the package";
    EXPECT_FALSE(services->resources().LoadText("dic-en-full\\keys").value_or("").empty())
        << "a backslash is a folder separator";
}

TEST_F(SdlPackagedGameTest, TheSystemsLifeCycleEventsPauseHoldTheSoundAndEndTheApp) {
    Play({"scene boardgame", "frames 2", "tap UIButtonTouchOnStart", "trace CHAT", "expect DlgPause active 0",
          "background", "expect DlgPause active 1"});
    EXPECT_TRUE(services->audio().suspended());
    EXPECT_TRUE(app->engine().applicationPaused());
    // Returning to the foreground resumes the sound and the engine but leaves the dialog open;
    // ButtonContinue closes it further down.
    Play({"foreground", "expect DlgPause active 1"});
    EXPECT_FALSE(services->audio().suspended());
    EXPECT_FALSE(app->engine().applicationPaused());

    // Short of memory: what can be made again is freed, and the game goes on drawing its text.
    SDL_Event event{};
    event.type = SDL_APP_LOWMEMORY;
    // SDL_PushEvent returns 1 once the event is queued. It copies the event, so the same variable
    // serves again for the next one.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    // The one frame lets the app take the event from the queue before play goes on.
    Play({"frames 1", "tap DlgPause/ButtonContinue", "trace LUNE", "expect UITextMessage text \"LUNE\"",
          "screenshot after-low-memory.png"});
    fs::remove("after-low-memory.png");
    EXPECT_TRUE(Logged("short of memory"));
    EXPECT_FALSE(app->quitRequested());

    event.type = SDL_APP_TERMINATING;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    // The quit request is raised while the frame handles its events, so one frame is enough.
    app->Frame();
    EXPECT_TRUE(app->quitRequested());
}

}  // namespace
