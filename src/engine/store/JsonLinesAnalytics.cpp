/*
 * Turns an event into one line of JSON and appends it to a file. LogEvent stamps the time, has
 * ToJson build the object with JsonString escaping each text, lets RotateIfFull move a full file
 * away, then opens the file and writes. Rotation has to come before the open, so that the line
 * goes into a new file and not the renamed one.
 */
#include "engine/store/JsonLinesAnalytics.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "engine/Utf8.h"

namespace engine {

std::string JsonLinesAnalytics::JsonString(std::string_view text) {
    std::string json = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Plain char may be signed: bytes from 0x80 up would then be negative and pass for control
        // characters below.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            case '\b':
                json += "\\b";
                break;
            case '\f':
                json += "\\f";
                break;
            default:
                if (u < 0x20) {
                    json += fmt::format("\\u{:04x}", u);
                } else if (u >= 0x80) {
                    const utf8::Decoded d = utf8::Decode(text.substr(i));
                    if (d.valid)
                        json.append(text.substr(i, d.length));
                    else
                        json += "\\ufffd";
                    // Steps over the whole sequence, and continue skips the ++i below, which would
                    // lose the byte after it.
                    i += d.length;
                    continue;
                } else {
                    json += c;
                }
        }
        ++i;
    }
    json += '"';
    return json;
}

std::string JsonLinesAnalytics::ToJson(std::string_view time, std::string_view name,
                                       const AnalyticsParameters& parameters) {
    std::string json = "{";
    if (!time.empty())
        json += "\"time\":" + JsonString(time) + ",";
    json += "\"event\":" + JsonString(name) + ",\"parameters\":{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            json += ',';
        json += JsonString(parameters[i].first) + ":";
        if (const auto* number = std::get_if<std::int64_t>(&parameters[i].second))
            json += std::to_string(*number);
        else
            json += JsonString(std::get<std::string>(parameters[i].second));
    }
    json += "}}";
    return json;
}

std::filesystem::path JsonLinesAnalytics::BesideStore(const std::filesystem::path& storeFile) {
    return storeFile.parent_path() / "analytics.jsonl";
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::string time;
    // Without a clock the time stays empty and ToJson leaves the field out.
    if (Clock* clock = GetServices().clock) {
        const LocalDateTime now = clock->Now();
        time = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                           now.minute, now.second);
    }
    const std::string line = ToJson(time, name, parameters) + "\n";
    RotateIfFull(line.size());

    // Opened for each event, so a file that was missing or locked for one event does not stop the next.
    std::ofstream out(m_File, std::ios::binary | std::ios::app);
    if (out)
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Flushed before the check below, since a buffered write can fail only when it reaches the
    // file.
    if (out)
        out.flush();
    if (!out && !m_FailureLogged) {
        m_FailureLogged = true;
        LogError("Analytics: cannot write to " + m_File.string() +
                 "; events that cannot be written are dropped");
    }
}

void JsonLinesAnalytics::RotateIfFull(std::uintmax_t lineBytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(m_File, ec);
    // A missing file gives an error code and needs no move. An empty one stays even if the line
    // alone exceeds the limit. With a limit of 1000, a file of 950 bytes still takes a line of 50
    // but is moved for one of 51.
    if (ec || size == 0 || size + lineBytes <= m_MaxBytes)
        return;
    std::filesystem::path older = m_File;
    older += ".1";
    // If this fails, LogEvent still appends to the same file, which then grows past the limit.
    std::filesystem::rename(m_File, older, ec);
    if (ec)
        LogWarning("Analytics: cannot rotate " + m_File.string() + ": " + ec.message());
}

}  // namespace engine
