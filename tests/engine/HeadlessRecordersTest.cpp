/*
 * Runs the log, audio, browser and analytics recorders of HeadlessServices through one table of
 * closures, so that the same overflow check applies to each, whatever its container holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/headless/HeadlessServices.h"

namespace {

// A long scripted run keeps the newest log lines, sounds, links and events, a bounded number of each.
TEST(HeadlessRecordersTest, KeepTheNewestEntriesAndCountTheDropped) {
    engine::HeadlessServices services;
    struct Recorder {
        const char* name;
        std::function<void(int)> add;
        std::function<std::size_t()> size;
        std::function<std::string()> last;
        // A reference, because the table is built before anything is recorded: a copy would keep
        // the count from that moment.
        const std::size_t& dropped;
    };
    const Recorder recorders[] = {
        {"log", [&](int n) { services.log.Write(engine::LogLevel::Info, std::to_string(n)); },
         [&] { return services.log.lines.size(); }, [&] { return services.log.lines.back().text; },
         services.log.dropped},
        {"audio", [&](int n) { services.audio.PlayOneShot(std::to_string(n), 1); },
         [&] { return services.audio.played.size(); }, [&] { return services.audio.played.back().clip; },
         services.audio.dropped},
        {"browser", [&](int n) { services.browser.OpenUrl(std::to_string(n)); },
         [&] { return services.browser.opened.size(); }, [&] { return services.browser.opened.back(); },
         services.browser.dropped},
        {"analytics", [&](int n) { services.analytics.LogEvent(std::to_string(n), {}); },
         [&] { return services.analytics.events.size(); },
         [&] { return services.analytics.events.back().name; }, services.analytics.dropped},
    };
    // Well past the limit and not a multiple of it: of 3 * limit + 5 entries, at least 2 * limit +
    // 5 have to be dropped.
    constexpr int kCount = 3 * static_cast<int>(engine::kRecordedLimit) + 5;
    for (const Recorder& recorder : recorders) {
        for (int n = 0; n < kCount; ++n)
            recorder.add(n);
        // An upper bound rather than an exact size, which leaves a recorder free to drop old
        // entries in batches.
        EXPECT_LE(recorder.size(), engine::kRecordedLimit) << recorder.name;
        // No entry may vanish uncounted: it is either still kept or included in dropped.
        EXPECT_EQ(recorder.size() + recorder.dropped, static_cast<std::size_t>(kCount)) << recorder.name;
        EXPECT_EQ(recorder.last(), std::to_string(kCount - 1)) << recorder.name;
    }
}

}  // namespace
