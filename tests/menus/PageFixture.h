#pragma once
// One menu page opened on the headless backend over the fixture resources of tests/fixtures/play, on a
// device in a given language, with the store seeded first: a fresh run of the app for each case.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CGlobalVar.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "scenes/SceneRegistry.h"

struct OpenedPage {
    OpenedPage(std::string_view scene, std::string_view language,
               const std::vector<std::pair<std::string, int>>& stored = {})
        : services(std::string(VORKAL_TEST_FIXTURES) + "/play"), app(services) {
        services.device.language = std::string(language);
        for (const auto& [key, value] : stored)
            services.store().SetInt(key, value);
        scenes::RegisterAll(app.engine());
        EXPECT_TRUE(app.engine().LoadSceneNow(scene));
        app.RunFrames(2);
    }

    // An active object of the page by its name.
    engine::GameObject* Find(std::string_view name) { return engine::FindObject(name); }

    template <class T>
    T* Get(std::string_view name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<T>() : nullptr;
    }

    engine::HeadlessServices services;
    engine::HeadlessApp app;
};

// The dictionary in force is the process's; each test leaves it as a new process has it.
class PageTest : public testing::Test {
protected:
    ~PageTest() override { CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::French; }
};
