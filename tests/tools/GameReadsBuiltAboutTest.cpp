// The about page over the built data names every source of the data builder's record (SOURCES.json), in
// both languages. Skipped when the data was not built.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/ui/Text.h"
#include "scenes/SceneRegistry.h"

namespace {

namespace fs = std::filesystem;

const fs::path kResources = VORKAL_RESOURCES_DIR;

// The "about_LANG" texts of the record, in order (the record holds no escaped quotes in them).
std::vector<std::string> RecordedAbout(const std::string& language) {
    std::ifstream file(kResources / "SOURCES.json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string json = text.str();
    std::vector<std::string> found;
    const std::regex entry("\"about_" + language + "\": \"([^\"]*)\"");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), entry); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

TEST(GameReadsBuiltAbout, TheAboutPageNamesEverySourceOfTheRecord) {
    if (!fs::exists(kResources / "SOURCES.json"))
        GTEST_SKIP() << "no record of the sources in " << kResources;
    for (const std::string language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        const std::vector<std::string> sources = RecordedAbout(language);
        ASSERT_GE(sources.size(), 3u);
        engine::HeadlessServices services(kResources);
        services.device.language = language;
        engine::HeadlessApp app(services);
        scenes::RegisterAll(app.engine());
        ASSERT_TRUE(app.engine().LoadSceneNow("About"));
        app.RunFrames(2);
        std::string shown =
            engine::FindObject("UITextAboutDefinitions")->GetComponent<engine::Text>()->text();
        // The French page keeps its colons and semicolons on their line with a no-break space.
        for (std::size_t at = shown.find("\u00a0"); at != std::string::npos; at = shown.find("\u00a0", at))
            shown.replace(at, 2, " ");
        for (const std::string& source : sources)
            EXPECT_NE(shown.find(source), std::string::npos) << source;
        EXPECT_FALSE(services.log.Contains("is missing from the resources"));
    }
}

}  // namespace
