/*
 * Implements the recording services and the set that owns them. Install hands out raw pointers to
 * the set's members, so the set must outlive their use, and replacing an owned service after
 * installation has to install again. The recorders store copies of what they are given.
 */
#include "engine/headless/HeadlessServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/Utf8.h"
#include "engine/store/InMemoryStore.h"

namespace engine {

void CapturingLog::Write(LogLevel level, std::string_view line) {
    // Recorded whatever the echo settings are; echoFrom limits just what reaches stderr.
    Record(lines, dropped, {level, std::string(line)});
    if (echo && level >= echoFrom) {
        const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
        // A string_view need not end in a null character, so the length is passed with the data.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
}

// Searches the kept lines; one that was dropped to stay under the limit is no longer found.
bool CapturingLog::Contains(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t CapturingLog::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

std::string ManualClock::ShortDate(const LocalDateTime& when) {
    return fmt::format("{:02}/{:02}/{:04}", when.day, when.month, when.year);
}

bool RecordingAudio::HasClip(std::string_view clipPath) {
    // A clip exists unless it is listed as missing.
    return std::find(missingClips.begin(), missingClips.end(), clipPath) == missingClips.end();
}

void RecordingAudio::PlayOneShot(std::string_view clipPath, float volume) {
    if (suspended)
        return;
    Record(played, dropped, {std::string(clipPath), volume});
}

float FixedTextMeasurer::LineWidth(std::string_view text, float fontSize) {
    // Counts code points rather than bytes: a four-letter word at size 20 is 40 wide, with or
    // without accents.
    return 0.5f * fontSize * static_cast<float>(utf8::Count(text));
}

HeadlessServices::HeadlessServices(std::filesystem::path resourcesRoot)
    : m_Store(std::make_unique<InMemoryStore>()),
      m_Resources(std::make_unique<FolderResources>(std::move(resourcesRoot))) {}

HeadlessServices::~HeadlessServices() {
    // Clears the services in force so that they do not point into a destroyed set. A set that was
    // never installed leaves them alone.
    if (m_Installed)
        SetServices({});
}

void HeadlessServices::Install() {
    Services services;
    services.store = m_Store.get();
    services.resources = m_Resources.get();
    services.log = &log;
    services.random = &random;
    services.clock = &clock;
    services.device = &device;
    services.audio = &audio;
    services.browser = &browser;
    services.analytics = &analytics;
    services.review = &review;
    services.activity = &activity;
    services.textMeasurer = &textMeasurer;
    services.clipboard = &clipboard;
    SetServices(services);
    m_Installed = true;
}

void HeadlessServices::UseStore(std::unique_ptr<KeyValueStore> store) {
    // The assignment destroys the old store, so references from store() end here and the installed
    // pointer must be renewed below.
    m_Store = std::move(store);
    if (m_Installed)
        Install();
}

void HeadlessServices::UseResources(std::unique_ptr<Resources> resources) {
    m_Resources = std::move(resources);
    if (m_Installed)
        Install();
}

}  // namespace engine
