// The game in a browser page: the SDL backend compiled to WebAssembly. The browser owns the loop and calls
// one frame per display refresh; the settings live on the page's persistent storage, mounted and read back
// by pre.js before main runs, and written back after every committed write.

#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "WebFiles.h"
#include "WebInspect.h"
#include "WebResources.h"
#include "core/CGlobalVar.h"
#include "engine/platform/Services.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "engine/store/FlushAfterWriteStore.h"
#include "engine/store/InMemoryStore.h"
#include "engine/store/JsonLinesAnalytics.h"
#include "engine/store/SqliteStore.h"
#include "game/CGrid.h"
#include "scenes/SceneRegistry.h"
#include "words/CDictionary.h"

namespace {

// Where pre.js mounts the persistent storage and the packaged data.
constexpr const char* kStoreFolder = "/persist";
constexpr const char* kResourcesFolder = "/res";

EM_JS(void, VorkalFlushStore, (), {
    if (Module.vorkalFlushStore)
        Module.vorkalFlushStore();
});

// Marks on the page's timeline, which the first-load bench reads (performance.mark).
EM_JS(void, VorkalMark, (const char* name), { performance.mark(UTF8ToString(name)); });

EM_JS(void, VorkalFirstFrameDrawn, (), {
    if (Module.vorkalFirstFrameDrawn)
        Module.vorkalFirstFrameDrawn();
});

// The page fetches these at once on the next visit, while the code compiles.
EM_JS(void, VorkalRememberStartFiles, (const char* json), {
    if (Module.vorkalRememberStartFiles)
        Module.vorkalRememberStartFiles(UTF8ToString(json));
});

EM_JS(int, VorkalViewportWidth, (), { return window.innerWidth | 0; });
EM_JS(int, VorkalViewportHeight, (), { return window.innerHeight | 0; });

struct WebGame {
    std::unique_ptr<engine::SdlServices> services;
    std::unique_ptr<web::WebResources> resources;
    std::unique_ptr<engine::SdlApp> app;
    // The grids and word list of the dictionary in force, asked for before the first frame and whenever
    // another dictionary comes into force.
    std::vector<std::string> dictionaryFiles;
    // The dictionary whose files were asked for last.
    CGlobalVar::EDictionary fetchedDictionary = CGlobalVar::EDictionary::French;
    bool started = false;
    bool firstFrameDrawn = false;
};

std::vector<std::string> FilesOfDictionary(CGlobalVar::EDictionary dictionary) {
    std::vector<std::string> files{std::string(CDictionary::WordListPath(dictionary))};
    for (int file = 0; file < CGrid::GridFileCount(dictionary); ++file)
        files.push_back(CGrid::GridFilePath(dictionary, file));
    return files;
}

// Asks for the files of `dictionary`, and for the same at once on the next visit.
void FetchDictionary(WebGame& game, CGlobalVar::EDictionary dictionary) {
    game.fetchedDictionary = dictionary;
    game.dictionaryFiles = FilesOfDictionary(dictionary);
    std::string json;
    for (const std::string& file : game.dictionaryFiles) {
        web::Fetch(file);
        json += (json.empty() ? "[\"" : ",\"") + file + "\"";
    }
    VorkalRememberStartFiles((json + "]").c_str());
}

void Frame(void* arg) {
    auto& game = *static_cast<WebGame*>(arg);
    // A dictionary coming into force (chosen on the settings page) is fetched at once, and the game holds
    // still until it is here: the next board reads it on its first frame.
    if (CGlobalVar::m_Dictionary != game.fetchedDictionary)
        FetchDictionary(game, CGlobalVar::m_Dictionary);
    if (!web::AllFetched(game.dictionaryFiles))
        return;
    if (!game.started) {
        game.started = true;
        VorkalMark("vorkal-files");
        game.app->engine().LoadSceneNow(std::string(scenes::FirstScene(game.app->engine())));
    }
    if (game.app->RunOneFrame() && !game.firstFrameDrawn) {
        game.firstFrameDrawn = true;
        VorkalFirstFrameDrawn();
    }
}

}  // namespace

int main() {
    VorkalMark("vorkal-main");
    const std::filesystem::path storeFile = std::filesystem::path(kStoreFolder) / "settings.db";
    engine::SdlServicesConfig config;
    config.resourcesDir = kResourcesFolder;
    auto analytics =
        std::make_unique<engine::JsonLinesAnalytics>(engine::JsonLinesAnalytics::BesideStore(storeFile));
    auto* game = new WebGame();  // lives as long as the page
    game->services = std::make_unique<engine::SdlServices>(config, std::make_unique<engine::InMemoryStore>(),
                                                           std::move(analytics));
    game->services->UseStore(std::make_unique<engine::FlushAfterWriteStore>(
        engine::SqliteStore::Open(storeFile), [] { VorkalFlushStore(); }));
    game->resources = std::make_unique<web::WebResources>(game->services->resources());
    game->services->UseResources(game->resources.get());

    engine::SdlWindowOptions options;
    options.width = VorkalViewportWidth() > 0 ? VorkalViewportWidth() : options.width;
    options.height = VorkalViewportHeight() > 0 ? VorkalViewportHeight() : options.height;
    std::string error;
    game->app = engine::SdlApp::Open(*game->services, options, error);
    if (!game->app) {
        engine::LogError("cannot open the game's canvas: " + error);
        return 1;
    }
    VorkalMark("vorkal-window");
    web::InspectApp(game->app.get());
    scenes::RegisterAll(game->app->engine());
    scenes::PrepareStart(game->app->engine());
    FetchDictionary(*game, CGlobalVar::m_Dictionary);
    emscripten_set_main_loop_arg(Frame, game, 0, 0);
    return 0;
}
