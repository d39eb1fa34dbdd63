// Arbitrary text as a script file, played on the headless backend over the game's scenes: the runner must
// report a bad line and go on or stop, never crash. Lines that would write files (dump, screenshot) are
// dropped, and numbers are cut to two digits, so that an input cannot ask for hours of frames or a huge
// screen.

#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzHarness.h"
#include "core/CGlobalVar.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/script/ScriptRunner.h"
#include "game/CGrid.h"
#include "scenes/SceneRegistry.h"

namespace {

// The app, with a frame budget per input: past it a frame does nothing.
class BoundedTarget final : public engine::ScriptTarget {
public:
    explicit BoundedTarget(engine::HeadlessApp& app) : m_App(app) {}
    engine::Engine& engine() override { return m_App.engine(); }
    void Frame() override {
        if (framesLeft > 0) {
            --framesLeft;
            m_App.Frame();
        }
    }
    int stepMs() const override { return m_App.stepMs(); }
    engine::KeyValueStore& store() override { return m_App.store(); }
    std::string lastOpenedUrl() override { return m_App.lastOpenedUrl(); }
    int timesSentToBackground() override { return m_App.timesSentToBackground(); }
    bool Resize(int width, int height, std::string& error) override {
        return m_App.Resize(width, height, error);
    }
    int framesLeft = 0;

private:
    engine::HeadlessApp& m_App;
};

bool WritesFiles(const std::string& line) {
    // Quotes and escapes could spell a command in pieces; without them any spelling shows.
    std::string plain;
    for (char c : line) {
        if (c != '"' && c != '\\')
            plain += c;
    }
    return plain.find("dump") != std::string::npos || plain.find("screenshot") != std::string::npos;
}

std::string Tamed(const std::string& text) {
    std::string result;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (WritesFiles(line))
            continue;
        int digits = 0;
        for (char c : line) {
            digits = c >= '0' && c <= '9' ? digits + 1 : 0;
            if (digits <= 2)
                result += c;
        }
        result += '\n';
    }
    return result;
}

// One grid with a few solutions, in every grid file, so that the play scene has a board.
void AddGrids(MapResources& resources) {
    const std::string grid = "SONTEROSEDANTENS\nSNORED SNORE TEARS DENS DONS EARS ROSE TEN TON\n";
    for (auto dictionary : {CGlobalVar::EDictionary::French, CGlobalVar::EDictionary::EnglishTWL,
                            CGlobalVar::EDictionary::EnglishSOWPODS}) {
        for (int file = 0; file < CGrid::GridFileCount(dictionary); ++file)
            resources.texts[CGrid::GridFilePath(dictionary, file)] = grid;
    }
}

}  // namespace

// The app and its scenes, made once: the singletons' host outlives every input. Never destroyed, so that
// the engine does not outlive, at exit, the engine-wide lists it unregisters from.
struct ScriptHarness {
    engine::HeadlessApp app{GetHarness().services};
    ScriptHarness() {
        AddGrids(*GetHarness().resources);
        scenes::RegisterAll(app.engine());
        scenes::PrepareStart(app.engine());
    }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScriptHarness& harness = *new ScriptHarness;
    GetHarness().services.log.lines.clear();
    settings::EraseAll();
    // An input may have replaced scenes with stubs: every input starts from the game's own.
    scenes::RegisterAll(harness.app.engine());

    BoundedTarget target(harness.app);
    target.framesLeft = 600;
    std::ostringstream out;
    engine::ScriptRunner runner(target, {scenes::TracePathOnPlayGrid}, out);
    runner.SetStartScene(std::string(scenes::FirstScene(harness.app.engine())));
    std::istringstream script(Tamed(std::string(reinterpret_cast<const char*>(data), size)));
    runner.Run(script, "fuzz.vks");
    return 0;
}
