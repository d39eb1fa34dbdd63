// Plays every script of tests/scripts on the headless backend, one test per script, over the fixture
// resources of tests/fixtures/play. A script's first lines may hold options for this harness:
//
//   #! --lang fr --seed 7 --stub-main-menu --stub-scene Settings --fixtures dictionary
//
// --lang: the device language, --seed: the random seed (the defaults are en and 1); --fixtures NAME plays
// over tests/fixtures/NAME instead (a page with data of its own); --stub-scene NAME puts a
// scene holding one object, "NAMEStub", in place of the scene NAME (the `stub-scene` command does the same
// from within a script), so that a script can see that navigation reached it whatever it looks like;
// --stub-main-menu is --stub-scene MainMenu.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CGlobalVar.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/script/ScriptRunner.h"
#include "scenes/SceneRegistry.h"
#include "words/CWikiDictionary.h"

namespace {

const std::vector<std::string>& ScriptNames() {
    static const std::vector<std::string> names{
#include "ScriptList.inc"
    };
    return names;
}

struct ScriptOptions {
    std::string language = "en";
    std::uint32_t seed = 1;
    std::string fixtures = "play";
    std::vector<std::string> stubScenes;
};

ScriptOptions ReadOptions(const std::string& script) {
    ScriptOptions options;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line) && line.rfind("#!", 0) == 0) {
        std::istringstream words(line.substr(2));
        std::string word;
        while (words >> word) {
            std::string value;
            if (word == "--lang" && words >> value)
                options.language = value;
            else if (word == "--seed" && words >> value)
                options.seed = static_cast<std::uint32_t>(std::stoul(value));
            else if (word == "--fixtures" && words >> value)
                options.fixtures = value;
            else if (word == "--stub-main-menu")
                options.stubScenes.push_back("MainMenu");
            else if (word == "--stub-scene" && words >> value)
                options.stubScenes.push_back(value);
            else
                ADD_FAILURE() << "unknown script option " << word;
        }
    }
    return options;
}

class ScriptTest : public testing::TestWithParam<std::string> {};

TEST_P(ScriptTest, PlaysThrough) {
    const std::string path = std::string(VORKAL_TEST_SCRIPTS) + "/" + GetParam();
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::ostringstream text;
    text << file.rdbuf();
    const ScriptOptions options = ReadOptions(text.str());

    engine::HeadlessServices services(std::string(VORKAL_TEST_FIXTURES) + "/" + options.fixtures);
    services.device.language = options.language;
    services.random.Seed(options.seed);
    // The definition key tables are read once per process; this fixture set brings its own.
    CWikiDictionary::ResetKeyTables();
    // Each script is a new run of the app: the dictionary in force is the one a process starts with, not
    // the one an earlier script (the main menu, the settings page) left.
    CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::French;
    engine::HeadlessApp app(services);
    scenes::RegisterAll(app.engine());
    for (const std::string& name : options.stubScenes)
        engine::RegisterStubScene(app.engine(), name);

    std::istringstream script(text.str());
    std::ostringstream report;
    engine::ScriptRunner runner(app, {scenes::TracePathOnPlayGrid}, report);
    EXPECT_EQ(runner.Run(script, GetParam()), 0) << report.str();
    for (const engine::LogLine& line : services.log.lines) {
        if (line.level == engine::LogLevel::Error)
            ADD_FAILURE() << "error logged: " << line.text;
    }
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.rfind('.'));
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, testing::ValuesIn(ScriptNames()), TestName);

}  // namespace
