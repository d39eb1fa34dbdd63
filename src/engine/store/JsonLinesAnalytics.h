#pragma once
// The desktop's analytics service: every event is appended as one JSON line to a file on this machine,
// next to the settings store; nothing is sent anywhere.
//
//   {"time":"2026-12-23T12:00:00","event":"timeIsUp","parameters":{"points":12,"words":7,"rot":"v",...}}
//
// Parameters keep their order and their kind: numbers are written as JSON numbers, texts as strings. A failed
// write loses that event only: it is logged once, and later events are still tried. The file is rotated:
// when the next line would take it past `maxBytes`, it becomes "<file>.1" (replacing the one before), so
// the two together never hold more than twice `maxBytes`.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Services.h"

namespace engine {

class JsonLinesAnalytics final : public Analytics {
public:
    // About two thousand games a file.
    static constexpr std::uintmax_t kDefaultMaxBytes = 256 * 1024;

    explicit JsonLinesAnalytics(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes)
        : m_File(std::move(file)), m_MaxBytes(maxBytes) {}

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    const std::filesystem::path& File() const { return m_File; }

    // "analytics.jsonl" in the folder of the store file.
    static std::filesystem::path BesideStore(const std::filesystem::path& storeFile);

    // One event as a JSON object, without the line break. `time` is left out when empty.
    static std::string ToJson(std::string_view time, std::string_view name,
                              const AnalyticsParameters& parameters);

    // The text as a JSON string with its quotes. Bytes that are not UTF-8 become U+FFFD.
    static std::string JsonString(std::string_view text);

private:
    // Moves a file that `lineBytes` more would take past the limit to "<file>.1".
    void RotateIfFull(std::uintmax_t lineBytes);

    std::filesystem::path m_File;
    std::uintmax_t m_MaxBytes;
    bool m_FailureLogged = false;
};

}  // namespace engine
