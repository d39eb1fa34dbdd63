/*
 * Runs the start-up choice of dictionary for pairs of device language and stored value, then
 * checks both the dictionary in force and the number left in the store. Each case has fresh
 * services, but the dictionary itself is a static shared by the process.
 */
#include "menus/StartDictionary.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/CGlobalVar.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessServices.h"

namespace {

TEST(StartDictionaryTest, DeviceChoosesOnFirstRunAndTheStoredChoiceWinsAfter) {
    struct Case {
        const char* device;
        std::optional<int> stored;
        CGlobalVar::EDictionary expected;
    };
    const Case cases[] = {
        {"fr", std::nullopt, CGlobalVar::EDictionary::French},
        {"en", std::nullopt, CGlobalVar::EDictionary::EnglishTWL},
        {"de", std::nullopt, CGlobalVar::EDictionary::EnglishTWL},
        {"fr", 2, CGlobalVar::EDictionary::EnglishSOWPODS},
        {"en", 0, CGlobalVar::EDictionary::French},
        // A damaged value keeps the device's choice (it is not read as French) and is mended in the store.
        {"fr", 7, CGlobalVar::EDictionary::French},
        {"en", 7, CGlobalVar::EDictionary::EnglishTWL},
        {"de", -1, CGlobalVar::EDictionary::EnglishTWL},
    };
    for (const Case& c : cases) {
        engine::HeadlessServices services;
        services.Install();
        services.device.language = c.device;
        if (c.stored)
            services.store().SetInt(settings::kDictionaryKey, *c.stored);
        // No case decided by the device expects this value, so a call that left the dictionary
        // untouched would fail there.
        CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::EnglishSOWPODS;
        ChooseDictionaryAtStart();
        EXPECT_EQ(CGlobalVar::m_Dictionary, c.expected) << c.device;
        // The fallback of -1 matches no expected dictionary, so on a first run this also proves
        // that the choice was written.
        EXPECT_EQ(services.store().GetInt(settings::kDictionaryKey, -1), static_cast<int>(c.expected))
            << c.device;
    }
    CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::French;
}

}  // namespace
