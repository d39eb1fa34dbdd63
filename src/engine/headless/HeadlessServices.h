#pragma once
// The deterministic service set: every service answers in a documented, repeatable way, and what the game
// asks of the outside world (sounds, URLs, analytics, reviews, backgrounding) is recorded for tests to read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FolderResources.h"
#include "engine/platform/SeededRandom.h"
#include "engine/platform/Services.h"

namespace engine {

// The recorders below keep the newest entries only: past the limit the oldest half is dropped (and
// counted), so that a scripted run of thousands of games does not grow without bound.
inline constexpr std::size_t kRecordedLimit = 4096;

template <typename T>
void Record(std::vector<T>& entries, std::size_t& dropped, T entry) {
    if (entries.size() >= kRecordedLimit) {
        const std::size_t half = entries.size() / 2;
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(half));
        dropped += half;
    }
    entries.push_back(std::move(entry));
}

struct LogLine {
    LogLevel level;
    std::string text;
};

// Keeps the newest lines; optionally echoes them to stderr, from a level up.
class CapturingLog final : public Log {
public:
    void Write(LogLevel level, std::string_view line) override;
    std::vector<LogLine> lines;
    std::size_t dropped = 0;
    bool echo = false;
    LogLevel echoFrom = LogLevel::Info;
    // Whether some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;
};

// A clock that only moves when told (the headless app advances it by each frame's step).
class ManualClock final : public Clock {
public:
    std::int64_t TickMs() override { return ticks; }
    LocalDateTime Now() override { return now; }
    std::string ShortDate(const LocalDateTime& when) override;  // "DD/MM/YYYY"
    std::int64_t ticks = 0;
    LocalDateTime now{2026, 12, 23, 12, 0, 0};
};

class FixedDevice final : public Device {
public:
    std::string Language() override { return language; }
    int ScreenWidth() override { return width; }
    int ScreenHeight() override { return height; }
    float Dpi() override { return dpi; }
    SafeAreaInsets SafeArea() override { return safeArea; }
    std::string language = "en";
    // The reference phone: 1080 x 1920 pixels at 420 dpi, no notch.
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    SafeAreaInsets safeArea;
};

struct PlayedSound {
    std::string clip;
    float volume;
};

class RecordingAudio final : public Audio {
public:
    bool HasClip(std::string_view clipPath) override;
    // Clips asked for while suspended are not played (not recorded).
    void PlayOneShot(std::string_view clipPath, float volume) override;
    void SetSuspended(bool on) override { suspended = on; }
    std::vector<PlayedSound> played;
    bool suspended = false;
    std::size_t dropped = 0;
    // Clips that exist; empty means every clip exists.
    std::vector<std::string> missingClips;
};

class RecordingBrowser final : public Browser {
public:
    void OpenUrl(std::string_view url) override { Record(opened, dropped, std::string(url)); }
    std::vector<std::string> opened;
    std::size_t dropped = 0;
};

struct RecordedEvent {
    std::string name;
    AnalyticsParameters parameters;
};

class RecordingAnalytics final : public Analytics {
public:
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        Record(events, dropped, {std::string(name), parameters});
    }
    std::vector<RecordedEvent> events;
    std::size_t dropped = 0;
};

class RecordingReviewPrompt final : public ReviewPrompt {
public:
    void RequestReview() override { ++requests; }
    int requests = 0;
};

class RecordingActivity final : public Activity {
public:
    void MoveTaskToBack() override { ++movedToBack; }
    int movedToBack = 0;
};

// A clipboard of the process's own: the last text put there, for scripts and tests to read.
class RecordingClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override {
        this->text = std::string(text);
        ++copies;
        return true;
    }
    std::string GetText() override { return text; }
    std::string text;
    int copies = 0;
};

// Fixed metrics so that layout in tests is exact: every character (UTF-8 code point) advances
// 0.5 x font size, a line is 1.2 x font size high.
class FixedTextMeasurer final : public TextMeasurer {
public:
    float LineWidth(std::string_view text, float fontSize) override;
    float LineHeight(float fontSize) override { return 1.2f * fontSize; }
};

// A complete headless service set, owned in one place. Install() makes it the one in force.
class HeadlessServices {
public:
    explicit HeadlessServices(std::filesystem::path resourcesRoot = {});
    ~HeadlessServices();
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    void Install();
    // Replaces the in-memory store (e.g. with a SQLite file store).
    void UseStore(std::unique_ptr<KeyValueStore> store);
    void UseResources(std::unique_ptr<Resources> resources);

    KeyValueStore& store() { return *m_Store; }
    Resources& resources() { return *m_Resources; }
    CapturingLog log;
    SeededRandom random;
    ManualClock clock;
    FixedDevice device;
    RecordingAudio audio;
    RecordingBrowser browser;
    RecordingAnalytics analytics;
    RecordingReviewPrompt review;
    RecordingActivity activity;
    FixedTextMeasurer textMeasurer;
    RecordingClipboard clipboard;

private:
    std::unique_ptr<KeyValueStore> m_Store;
    std::unique_ptr<Resources> m_Resources;
    bool m_Installed = false;
};

}  // namespace engine
