// The desktop game: parses the command line, picks the backend, and plays (or runs a script).

#include <fmt/format.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "EarlierSettings.h"
#include "GameDataCheck.h"
#include "ScriptFileCheck.h"
#include "core/BuildSettings.h"
#include "engine/Wiring.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/script/ScriptFile.h"
#include "engine/script/ScriptRunner.h"
#include "engine/store/InMemoryStore.h"
#include "engine/store/JsonLinesAnalytics.h"
#include "engine/store/SqliteStore.h"
#include "scenes/Notice.h"
#include "scenes/SceneRegistry.h"

#ifdef VORKAL_HAS_SDL
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "engine/sdl/SdlSystem.h"
#endif

namespace fs = std::filesystem;

namespace {

// The settings store at `file` (a bad file is set aside and a fresh one made; see SqliteStore).
std::unique_ptr<engine::KeyValueStore> OpenSettingsStore(const fs::path& file) {
    return engine::SqliteStore::Open(file);
}

fs::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        exe = fs::absolute(argv0, ec);
    return exe.parent_path();
}

// --resources, else the build's resources folder, else the installed or bundled one beside the program.
fs::path ResourcesFolder(const CommandLine& line, const char* argv0) {
    if (!line.resources.empty())
        return line.resources;
    std::error_code ec;
    std::vector<fs::path> candidates;
#ifdef VORKAL_BUILD_RESOURCES_DIR
    candidates.emplace_back(VORKAL_BUILD_RESOURCES_DIR);
#endif
    const fs::path here = ExecutableFolder(argv0);
    candidates.push_back(here / ".." / "share" / "vorkal" / "resources");
    candidates.push_back(here / "resources");
    for (const fs::path& candidate : candidates) {
        if (fs::is_directory(candidate, ec))
            return candidate.lexically_normal();
    }
    return candidates.front();
}

// How to make the data this build reads.
constexpr const char* kDataBuildHint = VORKAL_DATA_BUILD_HINT;

// Says on screen and in the log that the game cannot be played, when its data is missing.
void ReportMissingData(engine::Engine& engine, const std::string& notice) {
    if (notice.empty())
        return;
    engine::LogError(notice);
    scenes::ShowNotice(engine, notice);
}

// The scene to open: --scene, else the first scene the game has.
std::string StartScene(const CommandLine& line, const engine::Engine& engine) {
    return line.scene.empty() ? std::string(scenes::FirstScene(engine)) : line.scene;
}

// Plays the script; the start scene (when there is one) loads once the script's set-up commands (settings
// it seeds, scenes it stubs) have run.
int RunScript(engine::ScriptTarget& target, const std::string& scriptFile, const std::string& startScene) {
    std::string error;
    const std::optional<std::string> text = engine::ReadScriptFile(scriptFile, error);
    if (!text) {
        std::fprintf(stderr, "vorkal: cannot read the script %s: %s\n", scriptFile.c_str(), error.c_str());
        return 2;
    }
    std::istringstream script(*text);
    engine::ScriptRunner runner(target, {scenes::TracePathOnPlayGrid}, std::cout);
    runner.SetStartScene(startScene);
    return runner.Run(script, scriptFile);
}

int RunHeadless(const CommandLine& line, const fs::path& resources, const std::string& dataNotice) {
    engine::HeadlessServices services(resources);
    services.log.echo = true;
    services.log.echoFrom = line.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning;
    services.device.language = line.language.empty() ? "en" : line.language;
    services.random.Seed(line.seed.value_or(std::random_device{}()));
    engine::HeadlessApp app(services);
    if (!line.store.empty())
        services.UseStore(OpenSettingsStore(line.store));
    scenes::RegisterAll(app.engine());
    scenes::PrepareStart(app.engine());
    const std::string scene = StartScene(line, app.engine());
    if (!app.engine().HasScene(scene) && !line.scene.empty())
        return std::fprintf(stderr, "vorkal: no scene named %s\n", scene.c_str()), 2;
    ReportMissingData(app.engine(), dataNotice);
    return RunScript(app, line.script, app.engine().HasScene(scene) ? scene : std::string());
}

#ifdef VORKAL_HAS_SDL

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Asked for by --timing, so printed whatever the log shows.
void PrintTiming(const engine::SdlApp& app) {
    const std::vector<double>& frames = app.frameCpuMs();
    fmt::print(
        "Timing: first frame drawn {:.1f} ms after start; {} frames, CPU per frame median {:.3f} ms, "
        "99th percentile {:.3f} ms\n",
        app.firstFrameMs(), frames.size(), Percentile(frames, 0.5), Percentile(frames, 0.99));
}

int RunWindowed(const CommandLine& line, const fs::path& resources, const std::string& dataNotice,
                std::uint64_t startedAt) {
    engine::SdlServicesConfig config;
    config.resourcesDir = resources;
    config.language = line.language;
    config.seed = line.seed;
    config.virtualClock = !line.script.empty();
    config.verbose = line.verbose;

    fs::path storeFile = line.store;
    if (storeFile.empty()) {
        std::string error;
        // Under the maker's folder when the build names a maker, else straight in the user's data folder.
        const std::string maker(build_settings::MakerName());
        const fs::path folder = engine::SdlUserDataFolder(maker.c_str(), "Vorkal", error);
        if (!folder.empty()) {
            storeFile = folder / "settings.db";
            // Where earlier versions kept them: asked only when today's folder has no settings yet, since
            // asking makes the folder.
            std::error_code ec;
            if (!fs::exists(storeFile, ec)) {
                std::string ignored;
                const fs::path earlier = engine::SdlUserDataFolder("Quorrin", "Vorkal", ignored);
                const EarlierSettingsMove moved = MoveEarlierSettings(earlier, folder);
                if (moved.useEarlier)
                    storeFile = earlier / "settings.db";
                if (!moved.message.empty())
                    std::fprintf(stderr, "vorkal: %s\n", moved.message.c_str());
                else if (!earlier.empty() && !fs::equivalent(earlier, folder, ec)) {
                    fs::remove(earlier, ec);  // the empty folder the question made
                    fs::remove(earlier.parent_path(), ec);
                }
            }
        } else {
            std::fprintf(stderr, "vorkal: no user data folder (%s); settings go to ./settings.db\n",
                         error.c_str());
            storeFile = "settings.db";
        }
    }
    // The services start with an empty store so that the log is up before the settings file is opened:
    // opening it may have things to say (a bad file set aside, an unwritable folder).
    auto analytics =
        std::make_unique<engine::JsonLinesAnalytics>(engine::JsonLinesAnalytics::BesideStore(storeFile));
    engine::SdlServices services(config, std::make_unique<engine::InMemoryStore>(), std::move(analytics));
    services.UseStore(OpenSettingsStore(storeFile));

    engine::SdlWindowOptions options;
    options.startedAt = startedAt;
    // Scripted runs go as fast as they draw; the window's own rate is for play.
    options.vsync = line.script.empty();
    std::string error;
    std::unique_ptr<engine::SdlApp> app = engine::SdlApp::Open(services, options, error);
    if (!app) {
        std::fprintf(stderr,
                     "vorkal: cannot open a window (%s); without a display, ./scripts/play runs the game "
                     "under a virtual one (xvfb-run -a)\n",
                     error.c_str());
        return 1;
    }
    scenes::RegisterAll(app->engine());
    scenes::PrepareStart(app->engine());
    const std::string scene = StartScene(line, app->engine());
    const bool hasScene = app->engine().HasScene(scene);
    if (!hasScene && (!line.scene.empty() || line.script.empty())) {
        std::fprintf(stderr, "vorkal: no scene named %s\n", scene.c_str());
        return 2;
    }
    ReportMissingData(app->engine(), dataNotice);
    if (line.script.empty())
        app->engine().LoadSceneNow(scene);
    const int result = line.script.empty() ? app->Run(line.frames)
                                           : RunScript(*app, line.script, hasScene ? scene : std::string());
    if (line.timing)
        PrintTiming(*app);
    return result;
}

#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef VORKAL_HAS_SDL
    const std::uint64_t startedAt = engine::SdlTimestamp();
#endif
    std::string error;
    const std::optional<CommandLine> line = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "vorkal: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // Before anything opens: a script that cannot be played is the whole answer.
    if (!line->script.empty()) {
        if (const std::string problem = ScriptFileProblem(line->script); !problem.empty()) {
            std::fprintf(stderr, "vorkal: %s\n", problem.c_str());
            return 2;
        }
    }
    // Dates follow the user's locale; numbers keep the C locale, which the data files are written in.
    std::setlocale(LC_TIME, "");
    const fs::path resources = ResourcesFolder(*line, argv[0]);
    std::error_code ec;
    if (!line->resources.empty() && !fs::is_directory(resources, ec)) {
        std::fprintf(stderr, "vorkal: no resources folder at %s\n", resources.string().c_str());
        return 2;
    }
    const std::string dataNotice = MissingGameDataNotice(resources, kDataBuildHint);
    // A scripted run is a test: a scene that misses a reference fails it.
    if (!line->script.empty())
        engine::SetMissingReferencesAreErrors(true);
    if (line->headless)
        return RunHeadless(*line, resources, dataNotice);
#ifdef VORKAL_HAS_SDL
    const int result = RunWindowed(*line, resources, dataNotice, startedAt);
    engine::SdlQuit();
    return result;
#else
    std::fprintf(stderr, "vorkal: this build has no window; use --headless --script FILE\n");
    return 2;
#endif
}
